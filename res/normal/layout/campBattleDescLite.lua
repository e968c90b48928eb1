-- campBattleDescLite: the camp war's description text block.
-- Component; the text box is 502 x 1940 whatever the text.
-- names: txt_1
local layout = {
  children = {
    { name = "txt_1", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, x = -251, y = 0, width = 502, height = 1940 },
  },
}
return layout
