-- activity_storm_list: the rows dialog of the attack and review events (score rewards, ranking, challenge books,
-- combine recipes, sweep results): up to six rows of text, each with its button and the button's caption, and the
-- player's own line.
-- Dialog (a panel of its own, not the screen-wide strip). Atlas: ui_common.
-- names: background txt_title btn_close txt_own row_1 row_1/txt row_1/btn row_1/txt_btn row_2 row_2/txt row_2/btn row_2/txt_btn row_3 row_3/txt row_3/btn row_3/txt_btn row_4 row_4/txt row_4/btn row_4/txt_btn row_5 row_5/txt row_5/btn row_5/txt_btn row_6 row_6/txt row_6/btn row_6/txt_btn
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_dialog.png", x = -340, y = 0, scale9 = 1, width = 680, height = 540 },
    { name = "txt_title", type = "label", text = "", size = 26, align = "center", color = 0xFFE9A5FF, shadow = 1, x = -150, y = 230, width = 300, height = 40 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 300, y = 230 },
    { name = "txt_own", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, x = -280, y = 180, width = 560, height = 30 },
    { name = "row_1", type = "node", x = 0, y = 130, children = {
      { name = "txt", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, x = -280, y = 0, width = 380, height = 30 },
      { name = "btn", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 200, y = 0 },
      { name = "txt_btn", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = 130, y = 0, width = 140, height = 30 },
    } },
    { name = "row_2", type = "node", x = 0, y = 70, children = {
      { name = "txt", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, x = -280, y = 0, width = 380, height = 30 },
      { name = "btn", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 200, y = 0 },
      { name = "txt_btn", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = 130, y = 0, width = 140, height = 30 },
    } },
    { name = "row_3", type = "node", x = 0, y = 10, children = {
      { name = "txt", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, x = -280, y = 0, width = 380, height = 30 },
      { name = "btn", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 200, y = 0 },
      { name = "txt_btn", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = 130, y = 0, width = 140, height = 30 },
    } },
    { name = "row_4", type = "node", x = 0, y = -50, children = {
      { name = "txt", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, x = -280, y = 0, width = 380, height = 30 },
      { name = "btn", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 200, y = 0 },
      { name = "txt_btn", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = 130, y = 0, width = 140, height = 30 },
    } },
    { name = "row_5", type = "node", x = 0, y = -110, children = {
      { name = "txt", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, x = -280, y = 0, width = 380, height = 30 },
      { name = "btn", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 200, y = 0 },
      { name = "txt_btn", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = 130, y = 0, width = 140, height = 30 },
    } },
    { name = "row_6", type = "node", x = 0, y = -170, children = {
      { name = "txt", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, x = -280, y = 0, width = 380, height = 30 },
      { name = "btn", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 200, y = 0 },
      { name = "txt_btn", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = 130, y = 0, width = 140, height = 30 },
    } },
  },
}
return layout
