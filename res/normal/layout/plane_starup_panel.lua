-- plane_starup_panel: the star-up of one aircraft (PlaneStarupPanel): the aircraft now and at its next
-- star, the star-up material and gold it takes, stepping through the hangar. Full-screen window.
-- Atlases: ui_common.
-- names: txt_title btn_close item_1 item_1/img_plane item_1/txt_name item_1/txt_quality item_2 item_2/img_plane item_2/txt_name item_2/txt_quality txt_arrow txt_material txt_gold img_effect btn_prev btn_next btn_starup txt_starup
local layout = {
  children = {
    { name = "bg", type = "sprite", img = "ui_common/common_bg_1.png", x = 0, y = 0 },
    { name = "txt_title", type = "label", text = "Aircraft star-up", size = 28, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -200, y = 270, width = 400, height = 40 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 520, y = 280 },
    { name = "item_1", type = "node", x = -250, y = 60, children = {
      { name = "img_plane", type = "sprite", img = "ui_common/common_bg_item.png", x = 0, y = 0, width = 150, height = 110 },
      { name = "txt_name", type = "label", text = "", size = 16, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -75, y = -10, width = 150, height = 24 },
      { name = "txt_quality", type = "label", text = "", size = 14, align = "center", color = 0xFFE032FF, shadow = 1, x = -75, y = -40, width = 150, height = 22 },
    } },
    { name = "item_2", type = "node", x = 250, y = 60, children = {
      { name = "img_plane", type = "sprite", img = "ui_common/common_bg_item.png", x = 0, y = 0, width = 150, height = 110 },
      { name = "txt_name", type = "label", text = "", size = 16, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -75, y = -10, width = 150, height = 24 },
      { name = "txt_quality", type = "label", text = "", size = 14, align = "center", color = 0xFFE032FF, shadow = 1, x = -75, y = -40, width = 150, height = 22 },
    } },
    { name = "txt_arrow", type = "label", text = ">>", size = 24, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -60, y = 50, width = 120, height = 30 },
    { name = "txt_material", type = "label", text = "", size = 18, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -250, y = -100, width = 500, height = 26 },
    { name = "txt_gold", type = "label", text = "", size = 18, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -250, y = -135, width = 500, height = 26 },
    { name = "img_effect", type = "sprite", img = "ui_common/common_select.png", x = 250, y = 60, width = 190, height = 150 },
    { name = "btn_prev", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = -470, y = 60 },
    { name = "btn_next", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 470, y = 60 },
    { name = "btn_starup", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = -220 },
    { name = "txt_starup", type = "label", text = "Star up", size = 18, align = "center", color = 0xFFFFFFFF, x = -75, y = -233, width = 150, height = 26 },
  },
}
return layout
