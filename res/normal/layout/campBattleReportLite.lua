-- campBattleReportLite: the caption plate of the camp war's report list.
-- Component.
-- names: txt_title
local layout = {
  children = {
    { name = "txt_title", type = "label", text = "\232\191\155\230\148\187\230\136\152\230\138\165", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -66.5, y = 0, width = 133, height = 30.4 },
  },
}
return layout
