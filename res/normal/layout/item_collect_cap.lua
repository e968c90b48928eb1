-- item_collect_cap: the row of one set of captains: its name, six captains, four bonuses and two buttons.
-- List row, 895 x 202. Atlases: panel_atlas_main, ui_common.
-- names: bg txtbg txt_name cap_1 cap_1/img cap_1/comment_1 cap_2 cap_2/img cap_2/comment_1 cap_3 cap_3/img cap_3/comment_1 cap_4 cap_4/img cap_4/comment_1 cap_5 cap_5/img cap_5/comment_1 cap_6 cap_6/img cap_6/comment_1 line attr_txt_unlock_1 attr_txt_unlock_2 attr_txt_unlock_3 attr_txt_unlock_4 attr_txt_lock_1 attr_txt_lock_2 attr_txt_lock_3 attr_txt_lock_4 attr_btn attr_btn/btn_blue attr_btn/txt_name upgrade_btn upgrade_btn/btn_red upgrade_btn/txt_name collect_flag
local layout = {
  children = {
    { name = "bg", type = "sprite", img = "panel_atlas_main/panel_atlas_main_collect_item_bg.png", x = 0, y = 0, width = 895, height = 202 },
    { name = "txtbg", type = "sprite", img = "panel_atlas_main/panel_atlas_main_collect_tab_bg_red.png", x = -340, y = 80, width = 194, height = 41 },
    { name = "txt_name", type = "label", text = "XXX", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -430, y = 80, width = 180, height = 40 },
    { name = "cap_1", type = "node", x = -360, y = 15, width = 182, height = 69.7, children = {
      { name = "img", type = "node", x = 0, y = 10 },
      { name = "comment_1", type = "label", text = "\229\144\141\229\173\151\229\144\141\229\173\151", size = 16, align = "center", color = 0xFFFFFFFF, x = -52.5, y = -30, width = 105, height = 24 },
    } },
    { name = "cap_2", type = "node", x = -250, y = 15, width = 182, height = 69.7, children = {
      { name = "img", type = "node", x = 0, y = 10 },
      { name = "comment_1", type = "label", text = "\229\144\141\229\173\151\229\144\141\229\173\151", size = 16, align = "center", color = 0xFFFFFFFF, x = -52.5, y = -30, width = 105, height = 24 },
    } },
    { name = "cap_3", type = "node", x = -140, y = 15, width = 182, height = 69.7, children = {
      { name = "img", type = "node", x = 0, y = 10 },
      { name = "comment_1", type = "label", text = "\229\144\141\229\173\151\229\144\141\229\173\151", size = 16, align = "center", color = 0xFFFFFFFF, x = -52.5, y = -30, width = 105, height = 24 },
    } },
    { name = "cap_4", type = "node", x = -30, y = 15, width = 182, height = 69.7, children = {
      { name = "img", type = "node", x = 0, y = 10 },
      { name = "comment_1", type = "label", text = "\229\144\141\229\173\151\229\144\141\229\173\151", size = 16, align = "center", color = 0xFFFFFFFF, x = -52.5, y = -30, width = 105, height = 24 },
    } },
    { name = "cap_5", type = "node", x = 80, y = 15, width = 182, height = 69.7, children = {
      { name = "img", type = "node", x = 0, y = 10 },
      { name = "comment_1", type = "label", text = "\229\144\141\229\173\151\229\144\141\229\173\151", size = 16, align = "center", color = 0xFFFFFFFF, x = -52.5, y = -30, width = 105, height = 24 },
    } },
    { name = "cap_6", type = "node", x = 190, y = 15, width = 182, height = 69.7, children = {
      { name = "img", type = "node", x = 0, y = 10 },
      { name = "comment_1", type = "label", text = "\229\144\141\229\173\151\229\144\141\229\173\151", size = 16, align = "center", color = 0xFFFFFFFF, x = -52.5, y = -30, width = 105, height = 24 },
    } },
    { name = "line", type = "sprite", img = "panel_atlas_main/panel_atlas_main_collect_line.png", x = -60, y = -45, width = 757, height = 12 },
    { name = "attr_txt_unlock_1", type = "node", x = -360, y = -75 },
    { name = "attr_txt_unlock_2", type = "node", x = -170, y = -75 },
    { name = "attr_txt_unlock_3", type = "node", x = 20, y = -75 },
    { name = "attr_txt_unlock_4", type = "node", x = 210, y = -75 },
    { name = "attr_txt_lock_1", type = "node", x = -380, y = -75 },
    { name = "attr_txt_lock_2", type = "node", x = -210, y = -75 },
    { name = "attr_txt_lock_3", type = "node", x = -40, y = -75 },
    { name = "attr_txt_lock_4", type = "node", x = 130, y = -75 },
    { name = "attr_btn", type = "node", x = 370, y = 40, children = {
      { name = "btn_blue", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "\229\177\158\230\128\167\229\177\158\230\128\167", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
    { name = "upgrade_btn", type = "node", x = 370, y = -30, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "\229\141\135\231\186\167\229\141\135\231\186\167 ", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
    { name = "collect_flag", type = "sprite", img = "ui_common/Indication-marks_03.png", x = 430, y = -5, width = 23, height = 23 },
  },
}
return layout
