-- panel_activity_alloy_smelt_reward: the alloy-smelting event's task screen (ActivityAlloySmeltRewardPanel): one tab with its red dot, the explanation and the task rows (item_activity_alloy_smelt_reward, 876 x 146, in "huadong").
-- Atlas: ui_common.
-- names: background close txt_title txt_sm huadong btn_1 btn_1/btn btn_1/txt_name btn_1/flag btn_2 btn_3 btn_4
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_1.png", x = 0, y = 0 },
    { name = "close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 540, y = 294 },
    { name = "txt_title", type = "label", text = "Tasks", size = 28, align = "center", color = 0xFFFFFFFF, x = -200, y = 290, width = 400, height = 36 },
    { name = "btn_1", type = "node", x = -380, y = 230, children = {
      { name = "btn", type = "btn", img_normal = "ui_common/common_btn_tab.png", img_down = "ui_common/common_btn_tab.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "Tasks", size = 20, align = "center", color = 0xFFFFFFFF, x = -70, y = 0, width = 140, height = 32 },
      { name = "flag", type = "sprite", img = "ui_main/ui_main_red_pot.png", x = 60, y = 20 },
    } },
    { name = "btn_2", type = "node", x = -220, y = 230, children = {
      { name = "btn", type = "btn", img_normal = "ui_common/common_btn_tab.png", img_down = "ui_common/common_btn_tab.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "Tasks", size = 20, align = "center", color = 0xFFFFFFFF, x = -70, y = 0, width = 140, height = 32 },
      { name = "flag", type = "sprite", img = "ui_main/ui_main_red_pot.png", x = 60, y = 20 },
    } },
    { name = "btn_3", type = "node", x = -60, y = 230, children = {
      { name = "btn", type = "btn", img_normal = "ui_common/common_btn_tab.png", img_down = "ui_common/common_btn_tab.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "Tasks", size = 20, align = "center", color = 0xFFFFFFFF, x = -70, y = 0, width = 140, height = 32 },
      { name = "flag", type = "sprite", img = "ui_main/ui_main_red_pot.png", x = 60, y = 20 },
    } },
    { name = "btn_4", type = "node", x = 100, y = 230, children = {
      { name = "btn", type = "btn", img_normal = "ui_common/common_btn_tab.png", img_down = "ui_common/common_btn_tab.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "Tasks", size = 20, align = "center", color = 0xFFFFFFFF, x = -70, y = 0, width = 140, height = 32 },
      { name = "flag", type = "sprite", img = "ui_main/ui_main_red_pot.png", x = 60, y = 20 },
    } },
    { name = "txt_sm", type = "label", text = "", size = 18, align = "left", color = 0xFFFFFFFF, x = -440, y = 185, width = 880, height = 28 },
    { name = "huadong", type = "list", x = 0, y = -70, width = 880, height = 440 },
  },
}
return layout
