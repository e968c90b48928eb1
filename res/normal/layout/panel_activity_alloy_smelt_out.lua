-- panel_activity_alloy_smelt_out: the alloy-smelting event's smelt-out confirmation (ActivityAlloySmeltOutPanel): the warning, the furnace's phase and progress, OK and cancel.
-- Atlas: ui_common.
-- names: background comment_title warn_txt des_txt btn_ok btn_ok/btn_red btn_ok/txt_name btn_cancel btn_cancel/btn_blue btn_cancel/txt_name
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_small_1.png", x = 0, y = 0 },
    { name = "comment_title", type = "label", text = "Notice", size = 26, align = "center", color = 0xFFFFFFFF, x = -200, y = 150, width = 400, height = 32 },
    { name = "warn_txt", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, x = -250, y = 80, width = 500, height = 30 },
    { name = "des_txt", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, x = -250, y = 30, width = 500, height = 30 },
    { name = "btn_ok", type = "node", x = 120, y = -110, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "OK", size = 22, align = "center", color = 0xFFFFFFFF, x = -70, y = 0, width = 140, height = 36 },
    } },
    { name = "btn_cancel", type = "node", x = -120, y = -110, children = {
      { name = "btn_blue", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "Cancel", size = 22, align = "center", color = 0xFFFFFFFF, x = -70, y = 0, width = 140, height = 36 },
    } },
  },
}
return layout
