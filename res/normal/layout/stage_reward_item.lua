-- stage_reward_item: one chapter award: the campaign's name, its stars, the award's items and its claim
-- button or the claimed stamp. List row, 880 x 100. Atlases: panel_stage_reward, ui_common.
-- names: bg txt_name txt_state txt_reward btn_get btn_get/btn_red btn_get/txt_name img_got
local layout = {
  children = {
    { name = "bg", type = "sprite", img = "panel_stage_reward/stage_reward_item_bg.png", x = 0, y = 0, width = 880, height = 100 },
    { name = "txt_name", type = "label", text = "Campaign", size = 22, align = "left", color = 0xFFE9A5FF, x = -420, y = 15, width = 360, height = 30 },
    { name = "txt_state", type = "label", text = "State", size = 18, align = "left", color = 0xFFFFFFFF, x = -420, y = -25, width = 360, height = 30 },
    { name = "txt_reward", type = "label", text = "Reward", size = 18, align = "left", color = 0xFFFFFFFF, x = -40, y = -5, width = 300, height = 30 },
    { name = "btn_get", type = "node", x = 340, y = 0, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "Claim", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
    { name = "img_got", type = "sprite", img = "ui_common/ui_common_get.png", x = 340, y = 0 },
  },
}
return layout
