-- panel_arena: the arena (ArenaPanel): the own rank, score and fights left, the fight tab's rows or the top ten (panel_arena_lite), the exchange button.
-- Full-screen window. Atlases: ui_common.
-- names: background clise top top/title top/btn_1 top/btn_1/btn top/btn_1/btn_name top/btn_3 top/btn_3/btn top/btn_3/btn_name top/btn_2 top/btn_2/btn top/btn_2/btn_name comment_til bottom bottom/comment_1 bottom/comment_2 bottom/comment_3 huadong
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_1.png", x = 0, y = 0 },
    { name = "clise", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 520, y = 280 },
    { name = "top", type = "node", x = 0, y = 0, children = {
      { name = "title", type = "label", text = "", size = 28, align = "center", color = 0xFFE9A5FF, shadow = 1, x = -200, y = 290, width = 400, height = 40 },
      { name = "btn_1", type = "node", x = -420, y = 235, children = {
        { name = "btn", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", img_disable = "#tab_bar_btn_gold.png", x = 0, y = 0 },
        { name = "btn_name", type = "label", text = "", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
      } },
      { name = "btn_2", type = "node", x = -260, y = 235, children = {
        { name = "btn", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", img_disable = "#tab_bar_btn_gold.png", x = 0, y = 0 },
        { name = "btn_name", type = "label", text = "", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
      } },
      { name = "btn_3", type = "node", x = 400, y = 235, children = {
        { name = "btn", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", img_disable = "#tab_bar_btn_gold.png", x = 0, y = 0 },
        { name = "btn_name", type = "label", text = "", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
      } },
    } },
    { name = "comment_til", type = "label", text = "", size = 18, align = "center", color = 0xFFFFFFFF, x = -400, y = -300, width = 800, height = 30 },
    { name = "huadong", type = "list", x = 0, y = -10, width = 1060, height = 440 },
    { name = "bottom", type = "node", x = 0, y = 0, children = {
      { name = "comment_1", type = "label", text = "", size = 22, align = "left", color = 0xFFE9A5FF, shadow = 1, x = -520, y = -260, width = 300, height = 36 },
      { name = "comment_2", type = "label", text = "", size = 22, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -180, y = -260, width = 300, height = 36 },
      { name = "comment_3", type = "label", text = "", size = 22, align = "left", color = 0xFFFFFFFF, shadow = 1, x = 160, y = -260, width = 300, height = 36 },
    } },
  },
}
return layout
