-- panel_activity_spup: the limited blueprint draw (ActivitySPUPPanel): the blueprints at raised rates, the free-draw mark, the one and ten draws, and the button of the rate screen.
-- Atlas: ui_common.
-- names: background btn_close txt_title txt_rates txt_free btn_one btn_one/btn_blue btn_one/txt_name btn_ten btn_ten/btn_red btn_ten/txt_name btn_rate btn_rate/btn_blue btn_rate/txt_name
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_1.png", x = 0, y = 0 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 530, y = 285 },
    { name = "txt_title", type = "label", text = "Blueprint draw", size = 28, align = "center", color = 0xFFFFFFFF, x = -200, y = 290, width = 400, height = 36 },
    { name = "txt_rates", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, x = -300, y = 80, width = 600, height = 200 },
    { name = "txt_free", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, x = -200, y = -110, width = 400, height = 28 },
    { name = "btn_one", type = "node", x = -150, y = -220, children = {
      { name = "btn_blue", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "Draw 1", size = 22, align = "center", color = 0xFFFFFFFF, x = -70, y = 0, width = 140, height = 36 },
    } },
    { name = "btn_ten", type = "node", x = 150, y = -220, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "Draw 10", size = 22, align = "center", color = 0xFFFFFFFF, x = -70, y = 0, width = 140, height = 36 },
    } },
    { name = "btn_rate", type = "node", x = 420, y = -220, children = {
      { name = "btn_blue", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "Rates", size = 22, align = "center", color = 0xFFFFFFFF, x = -70, y = 0, width = 140, height = 36 },
    } },
  },
}
return layout
