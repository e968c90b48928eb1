-- ui_mainworld_campaign: the campaign map's head-up display: the area's title, the
-- normal and elite tabs, the paging arrows with their award dots, the chapter award
-- button, the quick sweep, the campaign ranking and the way back to the home port.
-- Screen, 1136 x 640 around the centre. Atlases: ui_mainworld_campaign, ui_common.
-- names: top_bg txt_title btn_close btn_close/btn btn_up btn_up/btn btn_up/locked btn_up/flag btn_down btn_down/btn btn_down/locked btn_down/flag tab_normal tab_normal/btn tab_normal/txt_name tab_special tab_special/btn tab_special/txt_name btn_reward btn_reward/btn btn_reward/txt_name btn_reward/flag btn_quick btn_quick/btn btn_quick/txt_name btn_rank btn_rank/btn btn_rank/txt_name
local layout = {
  children = {
    { name = "top_bg", type = "sprite", img = "ui_mainworld_campaign/campaign_top_bg.png", x = 0, y = 292, width = 1136, height = 56 },
    { name = "txt_title", type = "label", text = "Area", size = 26, align = "center", color = 0xFFE9A5FF, shadow = 1, x = -200, y = 292, width = 400, height = 40 },
    { name = "btn_close", type = "node", x = 520, y = 292, children = {
      { name = "btn", type = "btn", img_normal = "ui_common/common_btn_back.png", img_down = "ui_common/common_btn_back_press.png", x = 0, y = 0 },
    } },
    { name = "btn_up", type = "node", x = -520, y = 0, children = {
      { name = "btn", type = "btn", img_normal = "ui_mainworld_campaign/campaign_arrow_left.png", img_down = "ui_mainworld_campaign/campaign_arrow_left_press.png", x = 0, y = 0 },
      { name = "locked", type = "btn", img_normal = "ui_mainworld_campaign/campaign_arrow_left.png", img_down = "ui_mainworld_campaign/campaign_arrow_left.png", x = 0, y = 0 },
      { name = "flag", type = "sprite", img = "ui_common/Indication-marks_03.png", x = 22, y = 30 },
    } },
    { name = "btn_down", type = "node", x = 520, y = 0, children = {
      { name = "btn", type = "btn", img_normal = "ui_mainworld_campaign/campaign_arrow_right.png", img_down = "ui_mainworld_campaign/campaign_arrow_right_press.png", x = 0, y = 0 },
      { name = "locked", type = "btn", img_normal = "ui_mainworld_campaign/campaign_arrow_right.png", img_down = "ui_mainworld_campaign/campaign_arrow_right.png", x = 0, y = 0 },
      { name = "flag", type = "sprite", img = "ui_common/Indication-marks_03.png", x = 22, y = 30 },
    } },
    { name = "tab_normal", type = "node", x = -470, y = 232, children = {
      { name = "btn", type = "btn", img_normal = "ui_mainworld_campaign/campaign_tab.png", img_down = "ui_mainworld_campaign/campaign_tab_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "Normal", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
    { name = "tab_special", type = "node", x = -320, y = 232, children = {
      { name = "btn", type = "btn", img_normal = "ui_mainworld_campaign/campaign_tab.png", img_down = "ui_mainworld_campaign/campaign_tab_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "Elite", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
    { name = "btn_quick", type = "node", x = 300, y = -262, children = {
      { name = "btn", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "Quick sweep", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
    { name = "btn_rank", type = "node", x = 130, y = -262, children = {
      { name = "btn", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "Ranking", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
    { name = "btn_reward", type = "node", x = 470, y = -262, children = {
      { name = "btn", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "Awards", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
      { name = "flag", type = "sprite", img = "ui_common/Indication-marks_03.png", x = 80, y = 25 },
    } },
  },
}
return layout
