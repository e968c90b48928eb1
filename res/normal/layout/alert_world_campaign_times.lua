-- alert_world_campaign_times: the purchase of a world stage's attempts (WorldCampaignBuyTimesPanel): the
-- purchases made today of the most, the gem price of the next, and the buy button. Strip dialog. Atlas: ui_common.
-- names: background txt_title btn_close txt_desc txt_bought gem txt_cost btn_ok btn_ok/btn_red btn_ok/txt_name
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_small_1.png", x = 0, y = 0 },
    { name = "txt_title", type = "label", text = "Attempts", size = 26, align = "center", color = 0xFFE9A5FF, shadow = 1, x = -150, y = 150, width = 300, height = 40 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 520, y = 150 },
    { name = "txt_desc", type = "label", text = "Buy", size = 22, align = "center", color = 0xFFFFFFFF, x = -400, y = 70, width = 800, height = 30 },
    { name = "txt_bought", type = "label", text = "0/0", size = 20, align = "center", color = 0xFFFFFFFF, x = -400, y = 20, width = 800, height = 30 },
    { name = "gem", type = "sprite", img = "ui_common/gem.png", x = -40, y = -25 },
    { name = "txt_cost", type = "label", text = "0", size = 22, align = "left", color = 0xFFE9A5FF, x = -20, y = -40, width = 200, height = 30 },
    { name = "btn_ok", type = "node", x = 0, y = -120, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "Buy", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
  },
}
return layout
