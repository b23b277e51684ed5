$mediaObject.jsonpHelper.storeAndPlay({
  "mediaVersion": "1.1.0",
  "mediaType": "vod",
  "mediaResource": {
    "dflt": {
      "videoURL": "//{{host}}/clips/{{1}}/master.m3u8?subtitle_identifier={{2}}",
      "slVideoURL": "//{{host}}/clips/{{1}}_signed.mp4",
      "mediaFormat": "hls"
    },
    "alt": {"videoURL": "//{{host}}/clips/{{1}}.mp4", "mediaFormat": "mp4"},
    "captionsHash": {}
  },
  "trackerData": {"trackerClipId": "{{2}}", "trackerClipIsTrailer": "0"}
});
