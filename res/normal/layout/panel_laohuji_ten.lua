-- panel_laohuji_ten: the ten-spin results of the slot machine (LaohujiTenOpenPanel).
-- Atlas: ui_common.
-- names: background txt_title txt_results btn_ok btn_ok/btn_red btn_ok/txt_name
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_small_1.png", x = 0, y = 0 },
    { name = "txt_title", type = "label", text = "Ten spins", size = 26, align = "center", color = 0xE6B422FF, x = -200, y = 150, width = 400, height = 40 },
    { name = "txt_results", type = "label", text = "", size = 18, align = "left", color = 0xFFFFFFFF, x = -280, y = -60, width = 560, height = 190 },
    { name = "btn_ok", type = "node", x = 0, y = -140, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_red.png", img_down = "ui_common/common_btn_red_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "OK", size = 22, align = "center", color = 0xFFFFFFFF, x = -70, y = 0, width = 140, height = 30 },
    } },
  },
}
return layout
