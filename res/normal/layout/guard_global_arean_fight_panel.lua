-- guard_global_arean_fight_panel: the global arena's island pages (GuardGlobalAreanFightPanel): the page, attacks left and score, the islands of the page with their holders and gold, an attack on each, in a scroll list (rows guard_global_arean_list_item, 900 x 90, in "island_list"), the page arrows, the collection of the held island's gold and the way to the resource contest's information.
-- names: background btn_close txt_title txt_page txt_count txt_score txt_event island_list btn_prev btn_prev/btn_red btn_prev/txt_name btn_next btn_next/btn_red btn_next/txt_name btn_collect btn_collect/btn_red btn_collect/txt_name btn_back btn_back/btn_red btn_back/txt_name btn_info btn_info/btn_red btn_info/txt_name
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_panel.png", x = -500, y = 0, scale9 = 1, width = 1000, height = 600 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 470, y = 270 },
    { name = "txt_title", type = "label", text = "Islands", size = 26, align = "center", color = 0xFFFFFFFF, x = -200, y = 250, width = 400, height = 34 },
    { name = "txt_page", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, x = -460, y = 220, width = 200, height = 30 },
    { name = "txt_count", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, x = -460, y = 185, width = 300, height = 30 },
    { name = "txt_score", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, x = -460, y = 150, width = 300, height = 30 },
    { name = "txt_event", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, x = 120, y = 220, width = 340, height = 30 },
    { name = "island_list", type = "list", x = 0, y = -35, width = 920, height = 330 },
    { name = "btn_prev", type = "node", x = -350, y = -240, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "Previous", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 30 },
    } },
    { name = "btn_next", type = "node", x = -170, y = -240, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "Next", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 30 },
    } },
    { name = "btn_collect", type = "node", x = 190, y = -240, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "Collect", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 30 },
    } },
    { name = "btn_back", type = "node", x = 370, y = -240, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "Main", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 30 },
    } },
    { name = "btn_info", type = "node", x = 10, y = -240, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "Resources", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 30 },
    } },
  },
}
return layout
