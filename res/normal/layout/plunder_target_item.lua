-- plunder_target_item: one plunder target: its name, level, power and kind (player or NPC), and the one-fight and ten-fight buttons.
-- List row, 860 x 110. Atlases: ui_common (the background frame is named without a folder).
-- names: bg txt_name txt_level txt_power txt_kind btn_fight btn_fight/btn btn_fight/txt_name btn_ten btn_ten/btn btn_ten/txt_name
local layout = {
  children = {
    { name = "bg", type = "sprite", img = "common_word_bgScale.png", scale9 = 1, maxw = 860, maxh = 106, x = -430, y = 0, width = 860, height = 106 },
    { name = "txt_name", type = "label", text = "", size = 22, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -400, y = 18, width = 260, height = 36 },
    { name = "txt_kind", type = "label", text = "", size = 20, align = "left", color = 0xFFE9A5FF, x = -130, y = 18, width = 120, height = 36 },
    { name = "txt_level", type = "label", text = "", size = 20, align = "left", color = 0x00FF00FF, x = -400, y = -22, width = 160, height = 32 },
    { name = "txt_power", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, x = -230, y = -22, width = 220, height = 32 },
    { name = "btn_fight", type = "node", x = 120, y = 0, children = {
      { name = "btn", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
    { name = "btn_ten", type = "node", x = 310, y = 0, children = {
      { name = "btn", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
  },
}
return layout
