-- alert_world_campaign_buff: the buffs of a world stage (WorldCampaignBuyBuffPanel): attack and damage
-- reduction, each with the count bought for the stage, its price (free while free buffs are left) and a buy button.
-- Strip dialog. Atlas: ui_common.
-- names: background txt_title btn_close txt_free buff_1 buff_1/txt_name buff_1/txt_count buff_1/txt_cost buff_1/btn_buy buff_1/btn_buy/btn_red buff_1/btn_buy/txt_name buff_2 buff_2/txt_name buff_2/txt_count buff_2/txt_cost buff_2/btn_buy buff_2/btn_buy/btn_red buff_2/btn_buy/txt_name
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_small_1.png", x = 0, y = 0 },
    { name = "txt_title", type = "label", text = "Buffs", size = 26, align = "center", color = 0xFFE9A5FF, shadow = 1, x = -150, y = 150, width = 300, height = 40 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 520, y = 150 },
    { name = "txt_free", type = "label", text = "Free", size = 20, align = "left", color = 0x7CFC00FF, x = -420, y = 100, width = 840, height = 30 },
    { name = "buff_1", type = "node", x = 0, y = 30, children = {
      { name = "txt_name", type = "label", text = "Buff", size = 22, align = "left", color = 0xFFE9A5FF, x = -420, y = 10, width = 420, height = 30 },
      { name = "txt_count", type = "label", text = "0", size = 18, align = "left", color = 0xFFFFFFFF, x = -420, y = -25, width = 300, height = 30 },
      { name = "txt_cost", type = "label", text = "0", size = 20, align = "left", color = 0xFFFFFFFF, x = 0, y = -5, width = 200, height = 30 },
      { name = "btn_buy", type = "node", x = 300, y = 0, children = {
        { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
        { name = "txt_name", type = "label", text = "Buy", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
      } },
    } },
    { name = "buff_2", type = "node", x = 0, y = -70, children = {
      { name = "txt_name", type = "label", text = "Buff", size = 22, align = "left", color = 0xFFE9A5FF, x = -420, y = 10, width = 420, height = 30 },
      { name = "txt_count", type = "label", text = "0", size = 18, align = "left", color = 0xFFFFFFFF, x = -420, y = -25, width = 300, height = 30 },
      { name = "txt_cost", type = "label", text = "0", size = 20, align = "left", color = 0xFFFFFFFF, x = 0, y = -5, width = 200, height = 30 },
      { name = "btn_buy", type = "node", x = 300, y = 0, children = {
        { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
        { name = "txt_name", type = "label", text = "Buy", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
      } },
    } },
  },
}
return layout
