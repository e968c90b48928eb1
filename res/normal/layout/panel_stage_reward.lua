-- panel_stage_reward: the chapter awards of one area (NormalStageRewardPanel, SpecialStageRewardPanel):
-- one row per award (rows stage_reward_item, 880 x 100, in the list node).
-- Panel, 1000 x 560. Atlases: panel_stage_reward, ui_common.
-- names: background txt_title btn_close txt_area list
local layout = {
  children = {
    { name = "background", type = "sprite", img = "panel_stage_reward/stage_reward_bg.png", x = 0, y = 0, width = 1000, height = 560 },
    { name = "txt_title", type = "label", text = "Chapter awards", size = 26, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -200, y = 240, width = 400, height = 40 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 470, y = 250 },
    { name = "txt_area", type = "label", text = "Area", size = 22, align = "left", color = 0xFFE9A5FF, x = -460, y = 195, width = 500, height = 30 },
    { name = "list", type = "list", x = 0, y = -20, width = 890, height = 420 },
  },
}
return layout
