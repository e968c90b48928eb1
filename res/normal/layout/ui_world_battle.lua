-- ui_world_battle: the world campaign map's head-up display: the period's title,
-- the one-key fight, the quick sweep and the way back to the campaign.
-- Screen, 1136 x 640 around the centre. Atlases: ui_mainworld_campaign, ui_common.
-- names: top_bg txt_title btn_close btn_close/btn btn_onekey btn_onekey/btn btn_onekey/txt_name btn_quick btn_quick/btn btn_quick/txt_name
local layout = {
  children = {
    { name = "top_bg", type = "sprite", img = "ui_mainworld_campaign/campaign_top_bg.png", x = 0, y = 292, width = 1136, height = 56 },
    { name = "txt_title", type = "label", text = "World campaign", size = 26, align = "center", color = 0xFFE9A5FF, shadow = 1, x = -250, y = 292, width = 500, height = 40 },
    { name = "btn_close", type = "node", x = 520, y = 292, children = {
      { name = "btn", type = "btn", img_normal = "ui_common/common_btn_back.png", img_down = "ui_common/common_btn_back_press.png", x = 0, y = 0 },
    } },
    { name = "btn_quick", type = "node", x = 300, y = -262, children = {
      { name = "btn", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "Quick sweep", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
    { name = "btn_onekey", type = "node", x = 470, y = -262, children = {
      { name = "btn", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "One key", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
  },
}
return layout
