-- activity_qxgj_task_item: one task of the urgent-dispatch event: the reward, the task, its progress and its state.
-- List row, 490 x 108. Atlases: panel_activity_qxgj, shop_goods, ui_common.
-- btn_go, btn_get, img_got and label_get_tip share one place; the row shows the one of the task's state.
-- names: bg item_img item_count item_count/background item_count/txt_num label_title label_award label_progress label_get_tip btn_go btn_go/btn btn_go/txt_btn btn_get btn_get/btn btn_get/txt_name img_got
local layout = {
  children = {
    { name = "bg", type = "sprite", img = "panel_activity_qxgj/panel_activity_qxgj_item_bg.png", x = 0, y = 0, width = 490, height = 108 },
    { name = "item_img", type = "node", x = -190, y = 0 },
    { name = "item_count", type = "node", x = -160, y = 30, children = {
      { name = "background", type = "sprite", img = "shop_goods/vip_shop_red_big_bg.png", x = 0, y = 0 },
      { name = "txt_num", type = "label", text = "99999", size = 18, align = "center", color = 0xFFFFFFFF, x = -40, y = 0, width = 80, height = 30 },
    } },
    { name = "label_title", type = "label", text = "\228\187\187\229\138\161\228\187\187\229\138\161\228\187\187\229\138\161", size = 20, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -130, y = 20, width = 220, height = 40 },
    { name = "label_award", type = "label", text = "\229\165\150\229\138\177\229\165\150\229\138\177\229\165\150\229\138\177", size = 20, align = "left", color = 0xFFFFFFFF, x = -130, y = -20, width = 220, height = 40 },
    { name = "label_progress", type = "label", text = "\232\191\155\229\186\166 1000/1000", size = 20, align = "center", color = 0xFFFFFFFF, x = 90, y = 30, width = 160, height = 40 },
    { name = "label_get_tip", type = "label", text = "\229\137\141\231\186\191\231\137\169\232\181\132\228\184\141\232\182\179", size = 20, align = "center", color = 0xFF3C3CFF, x = 90, y = -15, width = 160, height = 40 },
    { name = "btn_go", type = "node", x = 170, y = -15, children = {
      { name = "btn", type = "btn", img_normal = "ui_common/new_common_btn_sure_blue.png", img_down = "ui_common/new_common_btn_sure_blue.png", x = 0, y = 0 },
      { name = "txt_btn", type = "label", text = "\230\137\171  \232\141\161", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -60, y = 0, width = 120, height = 40 },
    } },
    { name = "btn_get", type = "node", x = 170, y = -15, children = {
      { name = "btn", type = "btn", img_normal = "ui_common/new_common_btn_sure_red.png", img_down = "ui_common/new_common_btn_sure_red.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "\229\190\129  \230\156\141", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -60, y = 0, width = 120, height = 40 },
    } },
    { name = "img_got", type = "sprite", img = "ui_common/ui_common_get.png", x = 170, y = -15 },
  },
}
return layout
