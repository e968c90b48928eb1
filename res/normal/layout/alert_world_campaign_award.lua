-- alert_world_campaign_award: the star gift of a world stage (WorldCampaignAwardShowPanel): up to four
-- items with their counts and a confirm button. Strip dialog. Atlas: ui_common.
-- names: background txt_title item_1 item_1/bg item_1/txt_name item_1/txt_count item_2 item_2/bg item_2/txt_name item_2/txt_count item_3 item_3/bg item_3/txt_name item_3/txt_count item_4 item_4/bg item_4/txt_name item_4/txt_count btn_ok btn_ok/btn_red btn_ok/txt_name
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_small_1.png", x = 0, y = 0 },
    { name = "txt_title", type = "label", text = "Star gift", size = 26, align = "center", color = 0xFFE9A5FF, shadow = 1, x = -150, y = 150, width = 300, height = 40 },
    { name = "item_1", type = "node", x = -300, y = 10, children = {
      { name = "bg", type = "sprite", img = "ui_common/vip_shop_red_big_bg.png", x = 0, y = 0, width = 180, height = 120 },
      { name = "txt_name", type = "label", text = "Item", size = 20, align = "center", color = 0xFFFFFFFF, x = -90, y = 10, width = 180, height = 30 },
      { name = "txt_count", type = "label", text = "0", size = 20, align = "center", color = 0xFFE9A5FF, x = -90, y = -30, width = 180, height = 30 },
    } },
    { name = "item_2", type = "node", x = -100, y = 10, children = {
      { name = "bg", type = "sprite", img = "ui_common/vip_shop_red_big_bg.png", x = 0, y = 0, width = 180, height = 120 },
      { name = "txt_name", type = "label", text = "Item", size = 20, align = "center", color = 0xFFFFFFFF, x = -90, y = 10, width = 180, height = 30 },
      { name = "txt_count", type = "label", text = "0", size = 20, align = "center", color = 0xFFE9A5FF, x = -90, y = -30, width = 180, height = 30 },
    } },
    { name = "item_3", type = "node", x = 100, y = 10, children = {
      { name = "bg", type = "sprite", img = "ui_common/vip_shop_red_big_bg.png", x = 0, y = 0, width = 180, height = 120 },
      { name = "txt_name", type = "label", text = "Item", size = 20, align = "center", color = 0xFFFFFFFF, x = -90, y = 10, width = 180, height = 30 },
      { name = "txt_count", type = "label", text = "0", size = 20, align = "center", color = 0xFFE9A5FF, x = -90, y = -30, width = 180, height = 30 },
    } },
    { name = "item_4", type = "node", x = 300, y = 10, children = {
      { name = "bg", type = "sprite", img = "ui_common/vip_shop_red_big_bg.png", x = 0, y = 0, width = 180, height = 120 },
      { name = "txt_name", type = "label", text = "Item", size = 20, align = "center", color = 0xFFFFFFFF, x = -90, y = 10, width = 180, height = 30 },
      { name = "txt_count", type = "label", text = "0", size = 20, align = "center", color = 0xFFE9A5FF, x = -90, y = -30, width = 180, height = 30 },
    } },
    { name = "btn_ok", type = "node", x = 0, y = -130, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "OK", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
  },
}
return layout
