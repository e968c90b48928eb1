-- activity_sznhg_panel: the anniversary review: its three stages (name, challenge books, event items held and a
-- fight and sweep buttons each) and the challenge-book shop and combine buttons. Atlas: ui_common.
-- names: background txt_title btn_close stage_1 stage_1/txt_name stage_1/txt_books stage_1/txt_items stage_1/btn_fight stage_1/btn_fight/btn stage_1/btn_fight/txt_name stage_1/btn_sweep stage_1/btn_sweep/btn stage_1/btn_sweep/txt_name stage_2 stage_2/txt_name stage_2/txt_books stage_2/txt_items stage_2/btn_fight stage_2/btn_fight/btn stage_2/btn_fight/txt_name stage_2/btn_sweep stage_2/btn_sweep/btn stage_2/btn_sweep/txt_name stage_3 stage_3/txt_name stage_3/txt_books stage_3/txt_items stage_3/btn_fight stage_3/btn_fight/btn stage_3/btn_fight/txt_name stage_3/btn_sweep stage_3/btn_sweep/btn stage_3/btn_sweep/txt_name btn_buy btn_buy/btn btn_buy/txt_name btn_compose btn_compose/btn btn_compose/txt_name
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_1.png", x = 0, y = 0 },
    { name = "txt_title", type = "label", text = "", size = 28, align = "center", color = 0xE6B422FF, x = -200, y = 292, width = 400, height = 40 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 530, y = 285 },
    { name = "stage_1", type = "node", x = -360, y = 40, children = {
      { name = "txt_name", type = "label", text = "", size = 24, align = "center", color = 0xFFE9A5FF, x = -150, y = 150, width = 300, height = 34 },
      { name = "txt_books", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, x = -150, y = 100, width = 300, height = 30 },
      { name = "txt_items", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, x = -150, y = 60, width = 300, height = 30 },
      { name = "btn_fight", type = "node", x = 0, y = -60, children = {
        { name = "btn", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
        { name = "txt_name", type = "label", text = "", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
      } },
      { name = "btn_sweep", type = "node", x = 0, y = -130, children = {
        { name = "btn", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 0, y = 0 },
        { name = "txt_name", type = "label", text = "", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
      } },
    } },
    { name = "stage_2", type = "node", x = 0, y = 40, children = {
      { name = "txt_name", type = "label", text = "", size = 24, align = "center", color = 0xFFE9A5FF, x = -150, y = 150, width = 300, height = 34 },
      { name = "txt_books", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, x = -150, y = 100, width = 300, height = 30 },
      { name = "txt_items", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, x = -150, y = 60, width = 300, height = 30 },
      { name = "btn_fight", type = "node", x = 0, y = -60, children = {
        { name = "btn", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
        { name = "txt_name", type = "label", text = "", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
      } },
      { name = "btn_sweep", type = "node", x = 0, y = -130, children = {
        { name = "btn", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 0, y = 0 },
        { name = "txt_name", type = "label", text = "", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
      } },
    } },
    { name = "stage_3", type = "node", x = 360, y = 40, children = {
      { name = "txt_name", type = "label", text = "", size = 24, align = "center", color = 0xFFE9A5FF, x = -150, y = 150, width = 300, height = 34 },
      { name = "txt_books", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, x = -150, y = 100, width = 300, height = 30 },
      { name = "txt_items", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, x = -150, y = 60, width = 300, height = 30 },
      { name = "btn_fight", type = "node", x = 0, y = -60, children = {
        { name = "btn", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
        { name = "txt_name", type = "label", text = "", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
      } },
      { name = "btn_sweep", type = "node", x = 0, y = -130, children = {
        { name = "btn", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 0, y = 0 },
        { name = "txt_name", type = "label", text = "", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
      } },
    } },
    { name = "btn_buy", type = "node", x = -150, y = -250, children = {
      { name = "btn", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
    { name = "btn_compose", type = "node", x = 150, y = -250, children = {
      { name = "btn", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
  },
}
return layout
