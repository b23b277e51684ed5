# Speaks the episodes of one podcast and writes its RSS feed.
#
# FEED, TITLE: its name in topics.txt and for listeners. TELLS: "story" or "facts". FOLDER: the three digits
# that begin its ids. TUNE: a loop. SPEED: words a minute. ENCODING: the feed's, such as UTF-8 or windows-1252.
# SITE: the demo host's root.

set(day 86400)
set(published 1671357600)
set(id ${FOLDER}000)
set(speech ${FEED}-speech.wav)
file(MAKE_DIRECTORY ${SITE}/podcasts/${FOLDER})

# Gives the episode's length in whole seconds.
function(record_episode text mp3 length)
    execute_process(COMMAND espeak-ng -v de+f2 -s ${SPEED} -w ${speech} "${text}" COMMAND_ERROR_IS_FATAL ANY)
    execute_process(COMMAND sox --info -D ${speech} OUTPUT_VARIABLE seconds COMMAND_ERROR_IS_FATAL ANY)
    string(REGEX MATCH "^[0-9]+" seconds ${seconds})
    math(EXPR seconds "${seconds} + 6")
    execute_process(
        COMMAND sox -R ${TUNE} -t sox - rate 22050 repeat 20 trim 0 ${seconds} fade 0.3 ${seconds} 3
        COMMAND sox -R -m -v 0.4 -t sox - -v 0.7 "|sox ${speech} -p pad 2" -C 48.9 ${mp3}
        COMMAND_ERROR_IS_FATAL ANY)
    set(${length} ${seconds} PARENT_SCOPE)
endfunction()

function(add_item topic title text)
    set(path podcasts/${FOLDER}/${id}_000.mp3)
    record_episode("${title}. ${text}" ${SITE}/${path} seconds)
    file(SIZE ${SITE}/${path} bytes)
    string(REGEX MATCH "^[^.!]+[.!][^.!]+[.!]" teaser "${text}")

    # TIMESTAMP formats the time in this variable, if it is set.
    set(ENV{SOURCE_DATE_EPOCH} ${seconds})
    string(TIMESTAMP duration "%H:%M:%S" UTC)
    set(ENV{SOURCE_DATE_EPOCH} ${published})
    string(TIMESTAMP date "%a, %d %b %Y %H:%M:%S +0000" UTC)

    set(items "${items}
    <item>
      <title>${title}</title>
      <description><![CDATA[${teaser} Ab 4 Jahren.]]></description>
      <pubDate>${date}</pubDate>
      <enclosure url=\"https://{{host}}/${path}\" length=\"${bytes}\" type=\"audio/mpeg\"/>
      <itunes:duration>${duration}</itunes:duration>
      <itunes:image href=\"https://{{host}}/podcasts/${FEED}/${topic}~_v-Podcast.jpg\"/>
    </item>" PARENT_SCOPE)
endfunction()

file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/topics.txt lines ENCODING UTF-8 REGEX "^[a-z_]+: ")
foreach(line IN LISTS lines)
    string(REGEX MATCH "^([a-z_]+): (.*)" line "${line}")
    set(field_${CMAKE_MATCH_1} "${CMAKE_MATCH_2}")
    if(CMAKE_MATCH_1 STREQUAL TELLS)
        math(EXPR id "${id} + 1")
        add_item(${field_topic} "${field_${FEED}}" "${field_${TELLS}}")
        math(EXPR published "${published} - 7 * ${day}")
    endif()
endforeach()
file(REMOVE ${speech})

set(feed ${SITE}/podcasts/${FEED}.xml)
file(WRITE ${feed}.utf8 "<?xml version=\"1.0\" encoding=\"${ENCODING}\"?>
<rss version=\"2.0\" xmlns:itunes=\"http://www.itunes.com/dtds/podcast-1.0.dtd\">
  <channel>
    <title>${TITLE}</title>
    <language>de</language>${items}
  </channel>
</rss>
")
execute_process(COMMAND iconv -f UTF-8 -t ${ENCODING} ${feed}.utf8 OUTPUT_FILE ${feed} COMMAND_ERROR_IS_FATAL ANY)
file(REMOVE ${feed}.utf8)
