$mediaObject.jsonpHelper.storeAndPlay({"mediaResource": {
  "dflt": {"videoURL": "//{{host}}/holodeck/filme/{{1}}.mp4"}
}});
