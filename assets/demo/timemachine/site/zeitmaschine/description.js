$mediaObject.jsonpHelper.storeAndPlay({"mediaResource": {
  "dflt": {"videoURL": "//{{host}}/zeitmaschine/clips/,{{1}}_min,{{1}}_low,{{1}}_mid,{{1}}_max,{{1}}_web,.mp4/master.m3u8"},
  "alt": {"videoURL": "//{{host}}/zeitmaschine/clips/{{1}}_low.mp4"}
}});
