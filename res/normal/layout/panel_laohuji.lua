-- panel_laohuji: the slot machine (LaohujiPanel): the spins, the last result and the rank list.
-- Atlas: ui_common.
-- names: background btn_close txt_title txt_score txt_free txt_cash txt_result item_1 item_1/item_name item_1/item_img item_1/item_count item_1/item_count/background item_1/item_count/txt_num item_2 item_2/item_name item_2/item_img item_2/item_count item_2/item_count/background item_2/item_count/txt_num item_3 item_3/item_name item_3/item_img item_3/item_count item_3/item_count/background item_3/item_count/txt_num txt_rank btn_red btn_red/btn_red btn_red/txt_name btn_red10 btn_red10/btn_red btn_red10/txt_name btn_blue btn_blue/btn_blue btn_blue/txt_name btn_again btn_again/btn_red btn_again/txt_name
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_1.png", x = 0, y = 0 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 530, y = 285 },
    { name = "txt_title", type = "label", text = "Slot machine", size = 28, align = "center", color = 0xE6B422FF, x = -200, y = 270, width = 400, height = 40 },
    { name = "txt_score", type = "label", text = "Score 0", size = 20, align = "left", color = 0xFFFFFFFF, x = -480, y = 200, width = 300, height = 30 },
    { name = "txt_free", type = "label", text = "Free spins", size = 20, align = "left", color = 0xFFFFFFFF, x = -160, y = 200, width = 300, height = 30 },
    { name = "txt_cash", type = "label", text = "Jackpot 0", size = 20, align = "left", color = 0xFFFFFFFF, x = 160, y = 200, width = 300, height = 30 },
    { name = "txt_result", type = "label", text = "", size = 24, align = "center", color = 0xFFCC00FF, x = -300, y = 100, width = 600, height = 40 },
    { name = "item_1", type = "node", x = -150, y = 0, children = {
      { name = "item_name", type = "label", text = "Item", size = 18, align = "center", color = 0xFFFFFFFF, x = -70, y = -75, width = 140, height = 26 },
      { name = "item_img", type = "node", x = 0, y = 0 },
      { name = "item_count", type = "node", x = 30, y = -35, children = {
        { name = "background", type = "sprite", img = "ui_common/vip_shop_red_bg.png", x = 0, y = 0 },
        { name = "txt_num", type = "label", text = "1", size = 18, align = "center", color = 0xFFFFFFFF, x = -40, y = -15, width = 80, height = 26 },
      } },
    } },
    { name = "item_2", type = "node", x = 0, y = 0, children = {
      { name = "item_name", type = "label", text = "Item", size = 18, align = "center", color = 0xFFFFFFFF, x = -70, y = -75, width = 140, height = 26 },
      { name = "item_img", type = "node", x = 0, y = 0 },
      { name = "item_count", type = "node", x = 30, y = -35, children = {
        { name = "background", type = "sprite", img = "ui_common/vip_shop_red_bg.png", x = 0, y = 0 },
        { name = "txt_num", type = "label", text = "1", size = 18, align = "center", color = 0xFFFFFFFF, x = -40, y = -15, width = 80, height = 26 },
      } },
    } },
    { name = "item_3", type = "node", x = 150, y = 0, children = {
      { name = "item_name", type = "label", text = "Item", size = 18, align = "center", color = 0xFFFFFFFF, x = -70, y = -75, width = 140, height = 26 },
      { name = "item_img", type = "node", x = 0, y = 0 },
      { name = "item_count", type = "node", x = 30, y = -35, children = {
        { name = "background", type = "sprite", img = "ui_common/vip_shop_red_bg.png", x = 0, y = 0 },
        { name = "txt_num", type = "label", text = "1", size = 18, align = "center", color = 0xFFFFFFFF, x = -40, y = -15, width = 80, height = 26 },
      } },
    } },
    { name = "txt_rank", type = "label", text = "", size = 18, align = "left", color = 0xFFFFFFFF, x = -480, y = -110, width = 960, height = 90 },
    { name = "btn_red", type = "node", x = -360, y = -230, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_red.png", img_down = "ui_common/common_btn_red_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "Spin", size = 22, align = "center", color = 0xFFFFFFFF, x = -70, y = 0, width = 140, height = 30 },
    } },
    { name = "btn_red10", type = "node", x = -120, y = -230, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_red.png", img_down = "ui_common/common_btn_red_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "Ten spins", size = 22, align = "center", color = 0xFFFFFFFF, x = -70, y = 0, width = 140, height = 30 },
    } },
    { name = "btn_blue", type = "node", x = 120, y = -230, children = {
      { name = "btn_blue", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "Premium", size = 22, align = "center", color = 0xFFFFFFFF, x = -70, y = 0, width = 140, height = 30 },
    } },
    { name = "btn_again", type = "node", x = 360, y = -230, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_red.png", img_down = "ui_common/common_btn_red_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "Again", size = 22, align = "center", color = 0xFFFFFFFF, x = -70, y = 0, width = 140, height = 30 },
    } },
  },
}
return layout
