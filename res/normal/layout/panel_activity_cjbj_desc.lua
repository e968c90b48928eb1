-- panel_activity_cjbj_desc: the super supply contents (ActivityCJBJdescPanel): every day of a pack, six to a row (rows panel_activity_cjbj_desc_item, 850 x 150, in "huadong").
-- Atlas: ui_common.
-- names: background close txt_title btn_1 btn_1/btn btn_1/txt_name btn_2 btn_2/btn btn_2/txt_name txt_jiangli huadong
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_1.png", x = 0, y = 0 },
    { name = "close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 530, y = 285 },
    { name = "txt_title", type = "label", text = "Pack contents", size = 28, align = "center", color = 0xE6B422FF, x = -200, y = 270, width = 400, height = 40 },
    { name = "btn_1", type = "node", x = -150, y = 210, children = {
      { name = "btn", type = "btn", img_normal = "ui_common/common_tab.png", img_down = "ui_common/common_tab_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "98 pack", size = 22, align = "center", color = 0xFFFFFFFF, x = -70, y = -15, width = 140, height = 30 },
    } },
    { name = "btn_2", type = "node", x = 150, y = 210, children = {
      { name = "btn", type = "btn", img_normal = "ui_common/common_tab.png", img_down = "ui_common/common_tab_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "328 pack", size = 22, align = "center", color = 0xFFFFFFFF, x = -70, y = -15, width = 140, height = 30 },
    } },
    { name = "txt_jiangli", type = "label", text = "Rewards of the 98 pack", size = 20, align = "center", color = 0xFFFFFFFF, x = -300, y = 160, width = 600, height = 30 },
    { name = "huadong", type = "list", x = 0, y = -90, width = 860, height = 460 },
  },
}
return layout
