-- panel_world_campaign_stage: one stage of the world campaign: its boss, stars and
-- fights left today, the attack and damage-reduction buffs bought for it, and the
-- fight, sweep, buy-attempts, buff and star-gift buttons.
-- Panel, 760 x 500. Atlases: panel_world_campaign, ui_common.
-- names: background txt_title btn_close txt_stage_name txt_count txt_buff_attack txt_buff_hurt star_1 star_2 star_3 btn_fight btn_fight/btn btn_fight/txt_name btn_sweep btn_sweep/btn btn_sweep/txt_name btn_buy btn_buy/btn btn_buy/txt_name btn_buff_attack btn_buff_attack/btn btn_buff_hurt btn_buff_hurt/btn btn_gift btn_gift/btn
local layout = {
  children = {
    { name = "background", type = "sprite", img = "panel_world_campaign/world_stage_bg.png", x = 0, y = 0, width = 760, height = 500 },
    { name = "txt_title", type = "label", text = "World campaign", size = 26, align = "center", color = 0xFFE9A5FF, shadow = 1, x = -200, y = 215, width = 400, height = 40 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/Close-button_03.png", img_down = "ui_common/Close-button_03.png", x = 350, y = 220 },
    { name = "txt_stage_name", type = "label", text = "Stage", size = 24, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -300, y = 150, width = 600, height = 36 },
    { name = "star_1", type = "sprite", img = "ui_common/world_campaign_bg_star_red.png", x = -50, y = 100 },
    { name = "star_2", type = "sprite", img = "ui_common/world_campaign_bg_star_red.png", x = 0, y = 100 },
    { name = "star_3", type = "sprite", img = "ui_common/world_campaign_bg_star_red.png", x = 50, y = 100 },
    { name = "txt_count", type = "label", text = "0", size = 20, align = "left", color = 0xFFFFFFFF, x = -300, y = 40, width = 400, height = 30 },
    { name = "txt_buff_attack", type = "label", text = "0", size = 20, align = "left", color = 0xFFFFFFFF, x = -300, y = 0, width = 400, height = 30 },
    { name = "btn_buff_attack", type = "node", x = 200, y = 0, children = {
      { name = "btn", type = "btn", img_normal = "ui_common/common_btn_add.png", img_down = "ui_common/common_btn_add_press.png", x = 0, y = 0 },
    } },
    { name = "txt_buff_hurt", type = "label", text = "0", size = 20, align = "left", color = 0xFFFFFFFF, x = -300, y = -40, width = 400, height = 30 },
    { name = "btn_buff_hurt", type = "node", x = 200, y = -40, children = {
      { name = "btn", type = "btn", img_normal = "ui_common/common_btn_add.png", img_down = "ui_common/common_btn_add_press.png", x = 0, y = 0 },
    } },
    { name = "btn_gift", type = "node", x = 300, y = 100, children = {
      { name = "btn", type = "btn", img_normal = "icon/box_two.png", img_down = "icon/box_two.png", x = 0, y = 0 },
    } },
    { name = "btn_buy", type = "node", x = -220, y = -170, children = {
      { name = "btn", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "Buy", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
    { name = "btn_sweep", type = "node", x = 0, y = -170, children = {
      { name = "btn", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "Sweep", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
    { name = "btn_fight", type = "node", x = 220, y = -170, children = {
      { name = "btn", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "Fight", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
  },
}
return layout
