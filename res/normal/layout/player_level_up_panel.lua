-- player_level_up_panel: the level-up notice (PlayerLevelUpPanel): the new level, a line of text and one confirm button.
-- names: background txt_title txt_level txt_desc btn_ok btn_ok/btn_red btn_ok/txt_name
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_small_1.png", x = 0, y = 0 },
    { name = "txt_title", type = "label", text = "Level up", size = 28, align = "center", color = 0xFFE9A5FF, shadow = 1, x = -150, y = 150, width = 300, height = 40 },
    { name = "txt_level", type = "label", text = "1", size = 40, align = "center", color = 0xFFD200FF, shadow = 1, x = -150, y = 70, width = 300, height = 60 },
    { name = "txt_desc", type = "label", text = "", size = 22, align = "center", color = 0xFFFFFFFF, x = -260, y = -10, width = 520, height = 80 },
    { name = "btn_ok", type = "node", x = 0, y = -125, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "OK", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
  },
}
return layout
