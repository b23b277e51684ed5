# Rules that make the demo host's films from the app's art. They are called while assets/CMakeLists.txt is read.

find_program(KIRO_FFMPEG ffmpeg REQUIRED)
find_program(KIRO_ESPEAK espeak-ng REQUIRED)

set(KIRO_CLIP_WORK ${CMAKE_CURRENT_BINARY_DIR}/clips)
set(KIRO_CLIP_RATE 20)
# Holds NAME.wav for each tune. A rule that reads one depends on ${KIRO_DEMO_TUNES}.made.
set(KIRO_DEMO_TUNES ${KIRO_CLIP_WORK}/tunes)

add_custom_command(OUTPUT ${KIRO_DEMO_TUNES}.made
    COMMAND kiro-sound make ${KIRO_SOUND_LEVELS} ${PROJECT_SOURCE_DIR}/assets/demo/tunes.sounds ${KIRO_DEMO_TUNES}
    COMMAND ${CMAKE_COMMAND} -E touch ${KIRO_DEMO_TUNES}.made
    DEPENDS kiro-sound ${PROJECT_SOURCE_DIR}/assets/demo/tunes.sounds ${KIRO_SOUND_LEVELS} COMMENT "Making the clips' tunes" VERBATIM)

# How an actor moves, as options of ffmpeg's overlay filter. @x@ and @y@ are its centre, and @phase@ sets it
# apart from the others in its clip.
set(KIRO_MOTION_WALK "x='@x@-w/2+(t/@seconds@-0.5)*W*0.6':y='@y@-h/2-abs(sin(t*5))*H/40'")
set(KIRO_MOTION_HOP "x='@x@-w/2':y='@y@-h/2-abs(sin(t*3))*H/18'")
set(KIRO_MOTION_FLOAT "x='@x@-w/2+sin(t*0.9+@phase@)*W/40':y='@y@-h/2+sin(t*1.7+@phase@)*H/30'")
set(KIRO_MOTION_STAND "x='@x@-w/2':y='@y@-h/2'")
set(KIRO_MOTION_BLINK "${KIRO_MOTION_STAND}:enable='lt(mod(t,0.9),0.45)'")

# Sets `layer` to a picture of a symbol, which all clips share.
function(kiro_clip_layer sheet id size)
    string(REGEX REPLACE "([^/]+)$" "art/\\1.svg" source ${PROJECT_SOURCE_DIR}/assets/${sheet})
    set(output ${KIRO_CLIP_WORK}/${sheet}/${id}-${size}.png)
    set(layer ${output} PARENT_SCOPE)
    get_property(known GLOBAL PROPERTY KIRO_CLIP_LAYERS)
    if(NOT output IN_LIST known)
        set_property(GLOBAL APPEND PROPERTY KIRO_CLIP_LAYERS ${output})
        string(REPLACE "x" ";" sides ${size})
        add_custom_command(OUTPUT ${output}
            COMMAND kiro-art picture ${source} ${output} ${id} ${sides} --depfile ${output}.d
            DEPENDS kiro-art ${source} DEPFILE ${output}.d COMMENT "Drawing ${sheet}/${id} for a clip" VERBATIM)
    endif()
endfunction()

# Sets `actor_layers` to the pictures of ACTORS ("SECTION/SHEET ID WIDTHxHEIGHT X Y MOTION") and appends to
# `picture` the overlays that lay them, one after another, over the input LAST, each drawn at TENTHS tenths of
# its size and place.
function(kiro_clip_actors last tenths)
    set(layers)
    set(input ${last})
    foreach(actor IN LISTS ARGN)
        separate_arguments(actor)
        list(POP_BACK actor motion y x actor_size)
        set(phase ${x})
        string(REGEX MATCH "^([0-9]+)x([0-9]+)$" matched ${actor_size})
        set(width ${CMAKE_MATCH_1})
        set(height ${CMAKE_MATCH_2})
        foreach(value IN ITEMS width height x y)
            math(EXPR ${value} "(${${value}} * ${tenths} + 5) / 10")
        endforeach()
        kiro_clip_layer(${actor} ${width}x${height})
        list(APPEND layers ${layer})
        math(EXPR input "${input} + 1")
        string(CONFIGURE "${KIRO_MOTION_${motion}}" overlay @ONLY)
        string(APPEND picture "[under${input}]$<SEMICOLON>[under${input}][${input}]overlay=${overlay}")
    endforeach()
    set(actor_layers ${layers} PARENT_SCOPE)
    set(picture ${picture} PARENT_SCOPE)
endfunction()

# kiro_clip(URL_PATH WIDTHxHEIGHT SECONDS BACKDROP SECTION/SHEET ID TUNE NAME SAY TEXT
#           [ACTORS "SECTION/SHEET ID WIDTHxHEIGHT X Y MOTION"...] [HLS PLAYLIST_URL_PATH])
#
# An mp4 in which actors move before a backdrop while a voice speaks over a tune, and perhaps its HLS form.
function(kiro_clip url_path size seconds)
    cmake_parse_arguments(PARSE_ARGV 3 clip "" "TUNE;SAY;HLS" "BACKDROP;ACTORS")
    set(output ${KIRO_ASSET_DIR}/demo/${url_path})
    string(MAKE_C_IDENTIFIER ${url_path} name)
    set(speech ${KIRO_CLIP_WORK}/${name}.wav)

    # Each picture is decoded once and then repeated, which is far cheaper than reading it for every frame.
    kiro_clip_layer(${clip_BACKDROP} ${size})
    set(layers ${layer})
    set(picture "[2]format=yuv420p,loop=-1:1,setpts=N/${KIRO_CLIP_RATE}/TB")
    kiro_clip_actors(2 10 ${clip_ACTORS})
    list(APPEND layers ${actor_layers})
    list(TRANSFORM layers PREPEND "-framerate;${KIRO_CLIP_RATE};-i;" OUTPUT_VARIABLE inputs)
    math(EXPR last_second "${seconds} - 1")
    set(sound "[0]volume=0.5[tune]$<SEMICOLON>[1]adelay=800[voice]$<SEMICOLON>")
    string(APPEND sound "[tune][voice]amix=normalize=0,volume=0.7,afade=out:st=${last_second}:d=1")

    cmake_path(GET output PARENT_PATH folder)
    add_custom_command(OUTPUT ${output}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
        COMMAND ${KIRO_ESPEAK} -v de+f3 -s 140 -w ${speech} "${clip_SAY}"
        COMMAND ${KIRO_FFMPEG} -nostdin -loglevel error -y
                -stream_loop -1 -i ${KIRO_DEMO_TUNES}/${clip_TUNE}.wav -i ${speech} ${inputs}
                -filter_complex "${picture}$<SEMICOLON>${sound}" -filter_complex_threads 1 -t ${seconds}
                -r ${KIRO_CLIP_RATE} -c:v libx264 -preset superfast -crf 24 -g ${KIRO_CLIP_RATE} -threads 1
                -c:a aac -aac_coder fast -b:a 48k -ac 1 -ar 24000 -movflags +faststart ${output}
        DEPENDS ${layers} ${KIRO_DEMO_TUNES}.made COMMENT "Filming ${url_path}" VERBATIM)
    kiro_add_assets(${output})

    if(clip_HLS)
        set(playlist ${KIRO_ASSET_DIR}/demo/${clip_HLS})
        cmake_path(GET playlist PARENT_PATH folder)
        add_custom_command(OUTPUT ${playlist}
            COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
            COMMAND ${KIRO_FFMPEG} -nostdin -loglevel error -y -i ${output} -c copy
                    -hls_time 3 -hls_playlist_type vod ${playlist}
            DEPENDS ${output} COMMENT "Cutting ${clip_HLS}" VERBATIM)
        kiro_add_assets(${playlist})
    endif()
endfunction()

# kiro_clip_still(URL_PATH WIDTHxHEIGHT SCALE SECONDS AT BACKDROP SECTION/SHEET ID [ACTORS ...])
#
# The picture that the clip of these BACKDROP and ACTORS, made as by kiro_clip, shows AT seconds in, drawn afresh
# from the art at SCALE times its size (a factor with one decimal), so that it is sharp on screens larger than
# the clip.
function(kiro_clip_still url_path size scale seconds at)
    cmake_parse_arguments(PARSE_ARGV 5 still "" "" "BACKDROP;ACTORS")
    set(output ${KIRO_ASSET_DIR}/demo/${url_path})
    string(REPLACE "." "" tenths ${scale})
    string(REGEX MATCH "^([0-9]+)x([0-9]+)$" matched ${size})
    math(EXPR width "(${CMAKE_MATCH_1} * ${tenths} + 5) / 10")
    math(EXPR height "(${CMAKE_MATCH_2} * ${tenths} + 5) / 10")
    kiro_clip_layer(${still_BACKDROP} ${width}x${height})
    set(layers ${layer})
    # The time of the backdrop's only frame is the time of the still, for the actors' motions.
    set(picture "[0]format=yuv420p,setpts=${at}/TB")
    kiro_clip_actors(0 ${tenths} ${still_ACTORS})
    list(APPEND layers ${actor_layers})
    list(TRANSFORM layers PREPEND "-i;" OUTPUT_VARIABLE inputs)

    cmake_path(GET output PARENT_PATH folder)
    add_custom_command(OUTPUT ${output}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
        COMMAND ${KIRO_FFMPEG} -nostdin -loglevel error -y ${inputs} -filter_complex "${picture}" -frames:v 1
                -q:v 3 ${output}
        DEPENDS ${layers} COMMENT "Drawing the still ${url_path}" VERBATIM)
    kiro_add_assets(${output})
endfunction()
