film {{1}} is {{2}}
