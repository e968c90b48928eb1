-- panel_tutorial: the box of a story talk's line, under the middle of the screen;
-- the line's text goes into `text`.
-- Box, 560 x 180. Atlases: panel_tutorial, ui_common.
-- names: bg text
local layout = {
  children = {
    { name = "bg", type = "sprite", img = "panel_tutorial/tutorial_text_bg.png", x = 0, y = 0, width = 560, height = 180 },
    { name = "text", type = "node", x = 0, y = 0 },
  },
}
return layout
