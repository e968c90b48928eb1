-- panel_zhuanpan: the lucky wheel (ZhuanpanPanel): the day's recharge and the wheel rewards, each drawn once.
-- Atlas: ui_common.
-- names: background btn_close txt_title txt_recharge txt_time item_1 item_1/item_name item_1/txt_need item_1/btn item_1/btn/btn_red item_1/btn/txt_name item_1/dui_img item_2 item_2/item_name item_2/txt_need item_2/btn item_2/btn/btn_red item_2/btn/txt_name item_2/dui_img item_3 item_3/item_name item_3/txt_need item_3/btn item_3/btn/btn_red item_3/btn/txt_name item_3/dui_img item_4 item_4/item_name item_4/txt_need item_4/btn item_4/btn/btn_red item_4/btn/txt_name item_4/dui_img item_5 item_5/item_name item_5/txt_need item_5/btn item_5/btn/btn_red item_5/btn/txt_name item_5/dui_img item_6 item_6/item_name item_6/txt_need item_6/btn item_6/btn/btn_red item_6/btn/txt_name item_6/dui_img item_7 item_7/item_name item_7/txt_need item_7/btn item_7/btn/btn_red item_7/btn/txt_name item_7/dui_img item_8 item_8/item_name item_8/txt_need item_8/btn item_8/btn/btn_red item_8/btn/txt_name item_8/dui_img
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_1.png", x = 0, y = 0 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 530, y = 285 },
    { name = "txt_title", type = "label", text = "Lucky wheel", size = 28, align = "center", color = 0xE6B422FF, x = -200, y = 270, width = 400, height = 40 },
    { name = "txt_recharge", type = "label", text = "Recharged today", size = 22, align = "center", color = 0xFFFFFFFF, x = -300, y = 210, width = 600, height = 30 },
    { name = "txt_time", type = "label", text = "", size = 18, align = "center", color = 0xFFFFFFFF, x = -300, y = 175, width = 600, height = 30 },
    { name = "item_1", type = "node", x = -360, y = 80, children = {
      { name = "item_name", type = "label", text = "Reward", size = 18, align = "center", color = 0xFFFFFFFF, x = -90, y = 40, width = 180, height = 26 },
      { name = "txt_need", type = "label", text = "Recharge", size = 16, align = "center", color = 0xFFFFFFFF, x = -90, y = 5, width = 180, height = 26 },
      { name = "btn", type = "node", x = 0, y = -45, children = {
        { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_red.png", img_down = "ui_common/common_btn_red_press.png", x = 0, y = 0 },
        { name = "txt_name", type = "label", text = "Draw", size = 22, align = "center", color = 0xFFFFFFFF, x = -70, y = 0, width = 140, height = 30 },
      } },
      { name = "dui_img", type = "sprite", img = "ui_common/ui_common_get.png", x = 60, y = 40 },
    } },
    { name = "item_2", type = "node", x = -120, y = 80, children = {
      { name = "item_name", type = "label", text = "Reward", size = 18, align = "center", color = 0xFFFFFFFF, x = -90, y = 40, width = 180, height = 26 },
      { name = "txt_need", type = "label", text = "Recharge", size = 16, align = "center", color = 0xFFFFFFFF, x = -90, y = 5, width = 180, height = 26 },
      { name = "btn", type = "node", x = 0, y = -45, children = {
        { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_red.png", img_down = "ui_common/common_btn_red_press.png", x = 0, y = 0 },
        { name = "txt_name", type = "label", text = "Draw", size = 22, align = "center", color = 0xFFFFFFFF, x = -70, y = 0, width = 140, height = 30 },
      } },
      { name = "dui_img", type = "sprite", img = "ui_common/ui_common_get.png", x = 60, y = 40 },
    } },
    { name = "item_3", type = "node", x = 120, y = 80, children = {
      { name = "item_name", type = "label", text = "Reward", size = 18, align = "center", color = 0xFFFFFFFF, x = -90, y = 40, width = 180, height = 26 },
      { name = "txt_need", type = "label", text = "Recharge", size = 16, align = "center", color = 0xFFFFFFFF, x = -90, y = 5, width = 180, height = 26 },
      { name = "btn", type = "node", x = 0, y = -45, children = {
        { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_red.png", img_down = "ui_common/common_btn_red_press.png", x = 0, y = 0 },
        { name = "txt_name", type = "label", text = "Draw", size = 22, align = "center", color = 0xFFFFFFFF, x = -70, y = 0, width = 140, height = 30 },
      } },
      { name = "dui_img", type = "sprite", img = "ui_common/ui_common_get.png", x = 60, y = 40 },
    } },
    { name = "item_4", type = "node", x = 360, y = 80, children = {
      { name = "item_name", type = "label", text = "Reward", size = 18, align = "center", color = 0xFFFFFFFF, x = -90, y = 40, width = 180, height = 26 },
      { name = "txt_need", type = "label", text = "Recharge", size = 16, align = "center", color = 0xFFFFFFFF, x = -90, y = 5, width = 180, height = 26 },
      { name = "btn", type = "node", x = 0, y = -45, children = {
        { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_red.png", img_down = "ui_common/common_btn_red_press.png", x = 0, y = 0 },
        { name = "txt_name", type = "label", text = "Draw", size = 22, align = "center", color = 0xFFFFFFFF, x = -70, y = 0, width = 140, height = 30 },
      } },
      { name = "dui_img", type = "sprite", img = "ui_common/ui_common_get.png", x = 60, y = 40 },
    } },
    { name = "item_5", type = "node", x = -360, y = -140, children = {
      { name = "item_name", type = "label", text = "Reward", size = 18, align = "center", color = 0xFFFFFFFF, x = -90, y = 40, width = 180, height = 26 },
      { name = "txt_need", type = "label", text = "Recharge", size = 16, align = "center", color = 0xFFFFFFFF, x = -90, y = 5, width = 180, height = 26 },
      { name = "btn", type = "node", x = 0, y = -45, children = {
        { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_red.png", img_down = "ui_common/common_btn_red_press.png", x = 0, y = 0 },
        { name = "txt_name", type = "label", text = "Draw", size = 22, align = "center", color = 0xFFFFFFFF, x = -70, y = 0, width = 140, height = 30 },
      } },
      { name = "dui_img", type = "sprite", img = "ui_common/ui_common_get.png", x = 60, y = 40 },
    } },
    { name = "item_6", type = "node", x = -120, y = -140, children = {
      { name = "item_name", type = "label", text = "Reward", size = 18, align = "center", color = 0xFFFFFFFF, x = -90, y = 40, width = 180, height = 26 },
      { name = "txt_need", type = "label", text = "Recharge", size = 16, align = "center", color = 0xFFFFFFFF, x = -90, y = 5, width = 180, height = 26 },
      { name = "btn", type = "node", x = 0, y = -45, children = {
        { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_red.png", img_down = "ui_common/common_btn_red_press.png", x = 0, y = 0 },
        { name = "txt_name", type = "label", text = "Draw", size = 22, align = "center", color = 0xFFFFFFFF, x = -70, y = 0, width = 140, height = 30 },
      } },
      { name = "dui_img", type = "sprite", img = "ui_common/ui_common_get.png", x = 60, y = 40 },
    } },
    { name = "item_7", type = "node", x = 120, y = -140, children = {
      { name = "item_name", type = "label", text = "Reward", size = 18, align = "center", color = 0xFFFFFFFF, x = -90, y = 40, width = 180, height = 26 },
      { name = "txt_need", type = "label", text = "Recharge", size = 16, align = "center", color = 0xFFFFFFFF, x = -90, y = 5, width = 180, height = 26 },
      { name = "btn", type = "node", x = 0, y = -45, children = {
        { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_red.png", img_down = "ui_common/common_btn_red_press.png", x = 0, y = 0 },
        { name = "txt_name", type = "label", text = "Draw", size = 22, align = "center", color = 0xFFFFFFFF, x = -70, y = 0, width = 140, height = 30 },
      } },
      { name = "dui_img", type = "sprite", img = "ui_common/ui_common_get.png", x = 60, y = 40 },
    } },
    { name = "item_8", type = "node", x = 360, y = -140, children = {
      { name = "item_name", type = "label", text = "Reward", size = 18, align = "center", color = 0xFFFFFFFF, x = -90, y = 40, width = 180, height = 26 },
      { name = "txt_need", type = "label", text = "Recharge", size = 16, align = "center", color = 0xFFFFFFFF, x = -90, y = 5, width = 180, height = 26 },
      { name = "btn", type = "node", x = 0, y = -45, children = {
        { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_red.png", img_down = "ui_common/common_btn_red_press.png", x = 0, y = 0 },
        { name = "txt_name", type = "label", text = "Draw", size = 22, align = "center", color = 0xFFFFFFFF, x = -70, y = 0, width = 140, height = 30 },
      } },
      { name = "dui_img", type = "sprite", img = "ui_common/ui_common_get.png", x = 60, y = 40 },
    } },
  },
}
return layout
