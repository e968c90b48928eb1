-- panel_campBattleResourceCount: the camp war's resource count (ResourceCountPanel): the camps in ranking order with
-- their resources, share of all resources and ports, and the player's war points.
-- names: background txt_title btn_close btn_close/btn_close txt_head txt_head/txt_camp txt_head/txt_res txt_head/txt_share txt_head/txt_port row_1 row_1/txt_camp row_1/txt_res row_1/txt_share row_1/txt_port row_2 row_2/txt_camp row_2/txt_res row_2/txt_share row_2/txt_port row_3 row_3/txt_camp row_3/txt_res row_3/txt_share row_3/txt_port txt_score btn_ok btn_ok/btn_red btn_ok/txt_name
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_panel_bg.png", x = 0, y = 0, width = 600, height = 360 },
    { name = "txt_title", type = "label", text = "Resources", size = 24, align = "center", color = 0xFFD200FF, shadow = 1, x = -280, y = 150, width = 560, height = 32 },
    { name = "btn_close", type = "node", x = 270, y = 150, children = {
      { name = "btn_close", type = "btn", img_normal = "ui_common/Close-button_03.png", img_down = "ui_common/Close-button_03_press.png", x = 0, y = 0 }
    } },
    { name = "txt_head", type = "node", x = 0, y = 95, children = {
      { name = "txt_camp", type = "label", text = "", size = 18, align = "left", color = 0xFFD200FF, shadow = 1, x = -250, y = 0, width = 200, height = 26 },
      { name = "txt_res", type = "label", text = "", size = 18, align = "left", color = 0xFFD200FF, shadow = 1, x = -40, y = 0, width = 110, height = 26 },
      { name = "txt_share", type = "label", text = "", size = 18, align = "left", color = 0xFFD200FF, shadow = 1, x = 80, y = 0, width = 80, height = 26 },
      { name = "txt_port", type = "label", text = "", size = 18, align = "left", color = 0xFFD200FF, shadow = 1, x = 170, y = 0, width = 80, height = 26 }
    } },
    { name = "row_1", type = "node", x = 0, y = 55, children = {
      { name = "txt_camp", type = "label", text = "", size = 18, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -250, y = 0, width = 200, height = 26 },
      { name = "txt_res", type = "label", text = "", size = 18, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -40, y = 0, width = 110, height = 26 },
      { name = "txt_share", type = "label", text = "", size = 18, align = "left", color = 0xFFFFFFFF, shadow = 1, x = 80, y = 0, width = 80, height = 26 },
      { name = "txt_port", type = "label", text = "", size = 18, align = "left", color = 0xFFFFFFFF, shadow = 1, x = 170, y = 0, width = 80, height = 26 }
    } },
    { name = "row_2", type = "node", x = 0, y = 15, children = {
      { name = "txt_camp", type = "label", text = "", size = 18, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -250, y = 0, width = 200, height = 26 },
      { name = "txt_res", type = "label", text = "", size = 18, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -40, y = 0, width = 110, height = 26 },
      { name = "txt_share", type = "label", text = "", size = 18, align = "left", color = 0xFFFFFFFF, shadow = 1, x = 80, y = 0, width = 80, height = 26 },
      { name = "txt_port", type = "label", text = "", size = 18, align = "left", color = 0xFFFFFFFF, shadow = 1, x = 170, y = 0, width = 80, height = 26 }
    } },
    { name = "row_3", type = "node", x = 0, y = -25, children = {
      { name = "txt_camp", type = "label", text = "", size = 18, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -250, y = 0, width = 200, height = 26 },
      { name = "txt_res", type = "label", text = "", size = 18, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -40, y = 0, width = 110, height = 26 },
      { name = "txt_share", type = "label", text = "", size = 18, align = "left", color = 0xFFFFFFFF, shadow = 1, x = 80, y = 0, width = 80, height = 26 },
      { name = "txt_port", type = "label", text = "", size = 18, align = "left", color = 0xFFFFFFFF, shadow = 1, x = 170, y = 0, width = 80, height = 26 }
    } },
    { name = "txt_score", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -260, y = -80, width = 520, height = 30 },
    { name = "btn_ok", type = "node", x = 0, y = -150, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "OK", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 34 }
    } }
  },
}
return layout
