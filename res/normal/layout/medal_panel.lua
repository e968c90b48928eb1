-- medal_panel: the medal ladder (MedalPanel), over the science centre: the medal level, the
-- stars held, the next step with its price and promotion, the promotion as far as stars and gold
-- go (both hidden at the top step, where txt_top shows), and the raises of the steps taken.
-- Full-screen window. Atlases: ui_common.
-- names: bg txt_title btn_close txt_info row_level/txt_name row_level/txt_value row_stars/txt_name row_stars/txt_value row_next/txt_name row_next/txt_value row_next/btn_promote row_next/txt_promote row_all/txt_name row_all/btn_all row_all/txt_all txt_top txt_bonus_title bonus_1 bonus_2 bonus_3 bonus_4 bonus_5 bonus_6 bonus_7 bonus_8
local layout = {
  children = {
    { name = "bg", type = "sprite", img = "ui_common/common_bg_1.png", x = 0, y = 0 },
    { name = "txt_title", type = "label", text = "Medal", size = 28, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -200, y = 270, width = 400, height = 40 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 520, y = 280 },
    { name = "txt_info", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -300, y = 222, width = 600, height = 30 },
    { name = "row_level", type = "node", x = 0, y = 160, children = {
      { name = "bg", type = "sprite", img = "ui_common/common_bg_item.png", x = 0, y = 0, width = 900, height = 52 },
      { name = "txt_name", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -430, y = -14, width = 400, height = 28 },
      { name = "txt_value", type = "label", text = "", size = 20, align = "left", color = 0xFFE032FF, shadow = 1, x = -20, y = -14, width = 260, height = 28 },
    } },
    { name = "row_stars", type = "node", x = 0, y = 100, children = {
      { name = "bg", type = "sprite", img = "ui_common/common_bg_item.png", x = 0, y = 0, width = 900, height = 52 },
      { name = "txt_name", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -430, y = -14, width = 400, height = 28 },
      { name = "txt_value", type = "label", text = "", size = 20, align = "left", color = 0xFFE032FF, shadow = 1, x = -20, y = -14, width = 260, height = 28 },
    } },
    { name = "row_next", type = "node", x = 0, y = 40, children = {
      { name = "bg", type = "sprite", img = "ui_common/common_bg_item.png", x = 0, y = 0, width = 900, height = 52 },
      { name = "txt_name", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -430, y = -14, width = 400, height = 28 },
      { name = "txt_value", type = "label", text = "", size = 20, align = "left", color = 0xFFE032FF, shadow = 1, x = -20, y = -14, width = 260, height = 28 },
      { name = "btn_promote", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 340, y = 0 },
      { name = "txt_promote", type = "label", text = "Promote", size = 18, align = "center", color = 0xFFFFFFFF, x = 265, y = -13, width = 150, height = 26 },
    } },
    { name = "row_all", type = "node", x = 0, y = -20, children = {
      { name = "bg", type = "sprite", img = "ui_common/common_bg_item.png", x = 0, y = 0, width = 900, height = 52 },
      { name = "txt_name", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -430, y = -14, width = 400, height = 28 },
      { name = "btn_all", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 340, y = 0 },
      { name = "txt_all", type = "label", text = "Promote all", size = 18, align = "center", color = 0xFFFFFFFF, x = 265, y = -13, width = 150, height = 26 },
    } },
    { name = "txt_top", type = "label", text = "", size = 20, align = "center", color = 0xFFE032FF, shadow = 1, x = -300, y = 26, width = 600, height = 28 },
    { name = "txt_bonus_title", type = "label", text = "", size = 20, align = "left", color = 0xE6B422FF, shadow = 1, x = -430, y = -92, width = 600, height = 28 },
    { name = "bonus_1", type = "label", text = "", size = 18, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -430, y = -130, width = 420, height = 26 },
    { name = "bonus_2", type = "label", text = "", size = 18, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -430, y = -166, width = 420, height = 26 },
    { name = "bonus_3", type = "label", text = "", size = 18, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -430, y = -202, width = 420, height = 26 },
    { name = "bonus_4", type = "label", text = "", size = 18, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -430, y = -238, width = 420, height = 26 },
    { name = "bonus_5", type = "label", text = "", size = 18, align = "left", color = 0xFFFFFFFF, shadow = 1, x = 20, y = -130, width = 420, height = 26 },
    { name = "bonus_6", type = "label", text = "", size = 18, align = "left", color = 0xFFFFFFFF, shadow = 1, x = 20, y = -166, width = 420, height = 26 },
    { name = "bonus_7", type = "label", text = "", size = 18, align = "left", color = 0xFFFFFFFF, shadow = 1, x = 20, y = -202, width = 420, height = 26 },
    { name = "bonus_8", type = "label", text = "", size = 18, align = "left", color = 0xFFFFFFFF, shadow = 1, x = 20, y = -238, width = 420, height = 26 },
  },
}
return layout
