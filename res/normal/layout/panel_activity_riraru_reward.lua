-- panel_activity_riraru_reward: the stage rewards of a Riraru chapter (ActivityRiraruRewardPanel): one row per stage (item_activity_riraru_award_reward, 647 x 202, in huadong).
-- Framed dialog. Atlas: ui_common.
-- names: background txt_title huadong btn_close
local layout = {
  children = {
    { name = "background", type = "sprite", img = "common_word_bgScale.png", scale9 = 1, maxw = 720, maxh = 600, x = -360, y = 0, width = 720, height = 600 },
    { name = "txt_title", type = "label", text = "", size = 26, align = "center", color = 0xFFE9A5FF, shadow = 1, x = -200, y = 260, width = 400, height = 40 },
    { name = "huadong", type = "list", x = 0, y = -20, width = 660, height = 500 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 330, y = 265 },
  },
}
return layout
