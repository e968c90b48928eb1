-- ui_mainworldcampaign: the campaign map's head-up display: the area's title and the
-- normal and elite tabs (top), the way home (topRight), the star line, the paging
-- arrows with their locked looks and award dots, the chapter-award boxes of the two
-- kinds, the campaign ranking, the quick sweep and the line-up (bottom), and the
-- reward-double and recharge-double banners.
-- Screen, 1136 x 640 around the centre; the screen places the arrows at its edges.
-- Atlases: ui_mainworld_campaign, ui_common, panel_reward_double.
-- names: top top/txt_title top/btn_normal top/btn_normal/btn_redLab top/btn_normal/txt_name top/btn_special top/btn_special/btn_redLab top/btn_special/txt_name topRight all_star btn_areaLeft areaLeft_l flag_left btn_areaRight areaRight_l flag_right bottom bottom/reward_label bottom/normal_reward bottom/normal_reward/redpot bottom/normal_reward/redpot_back bottom/normal_reward/btn bottom/normal_reward/btn_open bottom/special_reward bottom/special_reward/redpot bottom/special_reward/redpot_back bottom/special_reward/btn bottom/special_reward/btn_open bottom/btn_rank bottom/txt_rank bottom/btn_quick bottom/btn_quick/btn_red bottom/btn_quick/txt_name bottom/btn_change bottom/txt_change reward_double reward_double/img reward_double/img_node recharge_double recharge_double/recharge_double_word
local layout = {
  children = {
    { name = "top", type = "node", x = 0, y = 292, children = {
      { name = "top_bg", type = "sprite", img = "ui_mainworld_campaign/campaign_top_bg.png", x = 0, y = 0, width = 1136, height = 56 },
      { name = "txt_title", type = "label", text = "Area", size = 26, align = "center", color = 0xFFE9A5FF, shadow = 1, x = -200, y = 0, width = 400, height = 40 },
      { name = "btn_normal", type = "node", x = -470, y = -60, children = {
        { name = "btn_redLab", type = "btn", img_normal = "ui_mainworld_campaign/campaign_tab.png", img_down = "#tab_bar_btn_gold_active.png", img_disable = "#tab_bar_btn_gold.png", x = 0, y = 0 },
        { name = "txt_name", type = "label", text = "ui_mainWorld_battle_normal", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
      } },
      { name = "btn_special", type = "node", x = -320, y = -60, children = {
        { name = "btn_redLab", type = "btn", img_normal = "ui_mainworld_campaign/campaign_tab.png", img_down = "#tab_bar_btn_gold_active.png", img_disable = "#tab_bar_btn_gold.png", x = 0, y = 0 },
        { name = "txt_name", type = "label", text = "ui_mainWorld_battle_special", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
      } },
    } },
    { name = "topRight", type = "btn", img_normal = "ui_common/common_btn_back.png", img_down = "ui_common/common_btn_back_press.png", x = 520, y = 292 },
    { name = "all_star", type = "node", x = 200, y = 232 },
    { name = "btn_areaLeft", type = "btn", img_normal = "ui_mainworld_campaign/campaign_arrow_left.png", img_down = "ui_mainworld_campaign/campaign_arrow_left_press.png", x = -545, y = 0 },
    { name = "areaLeft_l", type = "btn", img_normal = "ui_mainworld_campaign/campaign_arrow_left.png", img_down = "ui_mainworld_campaign/campaign_arrow_left.png", x = -545, y = 0 },
    { name = "flag_left", type = "sprite", img = "ui_common/Indication-marks_03.png", x = -523, y = 30 },
    { name = "btn_areaRight", type = "btn", img_normal = "ui_mainworld_campaign/campaign_arrow_right.png", img_down = "ui_mainworld_campaign/campaign_arrow_right_press.png", x = 544, y = 0 },
    { name = "areaRight_l", type = "btn", img_normal = "ui_mainworld_campaign/campaign_arrow_right.png", img_down = "ui_mainworld_campaign/campaign_arrow_right.png", x = 544, y = 0 },
    { name = "flag_right", type = "sprite", img = "ui_common/Indication-marks_03.png", x = 566, y = 30 },
    { name = "reward_double", type = "node", x = -470, y = 130, children = {
      { name = "img", type = "sprite", img = "panel_reward_double/reward_double_title_small_1.png", x = 0, y = 0 },
      { name = "img_node", type = "node", x = 0, y = 0 },
    } },
    { name = "recharge_double", type = "node", x = -470, y = 50, children = {
      { name = "recharge_double_word", type = "label", text = "Double recharge", size = 20, align = "center", color = 0xFFE08AFF, shadow = 1, x = -90, y = 0, width = 180, height = 30 },
    } },
    { name = "bottom", type = "node", x = 0, y = -262, children = {
      { name = "btn_change", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = -40, y = 0 },
      { name = "txt_change", type = "label", text = "ui_mainWorld_change", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -110, y = 0, width = 140, height = 40 },
      { name = "btn_rank", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 130, y = 0 },
      { name = "txt_rank", type = "label", text = "ui_mainWorld_rank", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = 60, y = 0, width = 140, height = 40 },
      { name = "btn_quick", type = "node", x = 300, y = 0, children = {
        { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 0, y = 0 },
        { name = "txt_name", type = "label", text = "ui_mainWorld_quick_sweep", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
      } },
      { name = "normal_reward", type = "node", x = 470, y = 10, children = {
        { name = "redpot_back", type = "node", x = 0, y = 0 },
        { name = "btn", type = "btn", img_normal = "panel_day_mission/panel_day_mission_box.png", img_down = "panel_day_mission/panel_day_mission_box_press.png", x = 0, y = 0 },
        { name = "btn_open", type = "btn", img_normal = "panel_day_mission/panel_day_mission_box_get.png", img_down = "panel_day_mission/panel_day_mission_box_get.png", x = 0, y = 0 },
        { name = "redpot", type = "node", x = 0, y = 0 },
      } },
      { name = "special_reward", type = "node", x = 470, y = 10, children = {
        { name = "redpot_back", type = "node", x = 0, y = 0 },
        { name = "btn", type = "btn", img_normal = "panel_day_mission/panel_day_mission_box.png", img_down = "panel_day_mission/panel_day_mission_box_press.png", x = 0, y = 0 },
        { name = "btn_open", type = "btn", img_normal = "panel_day_mission/panel_day_mission_box_get.png", img_down = "panel_day_mission/panel_day_mission_box_get.png", x = 0, y = 0 },
        { name = "redpot", type = "node", x = 0, y = 0 },
      } },
      { name = "reward_label", type = "label", text = "panel_stage_reward_title", size = 18, align = "center", color = 0xFFFFFFFF, shadow = 1, x = 380, y = -40, width = 180, height = 26 },
    } },
  },
}
return layout
