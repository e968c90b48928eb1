-- plane_team_form_panel: the aircraft team swap (PlaneTeamFormPanel): the five teams with their
-- aircraft count and stars; choosing two teams swaps them. Full-screen window. Atlases: ui_common.
-- names: txt_title btn_close team_1 team_1/img_select team_1/btn team_1/txt_name team_1/txt_info team_2 team_2/img_select team_2/btn team_2/txt_name team_2/txt_info team_3 team_3/img_select team_3/btn team_3/txt_name team_3/txt_info team_4 team_4/img_select team_4/btn team_4/txt_name team_4/txt_info team_5 team_5/img_select team_5/btn team_5/txt_name team_5/txt_info txt_tip
local layout = {
  children = {
    { name = "bg", type = "sprite", img = "ui_common/common_bg_1.png", x = 0, y = 0 },
    { name = "txt_title", type = "label", text = "Swap teams", size = 28, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -200, y = 270, width = 400, height = 40 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 520, y = 280 },
    { name = "team_1", type = "node", x = 0, y = 170, children = {
      { name = "img_select", type = "sprite", img = "ui_common/common_select.png", x = 0, y = 0, width = 640, height = 64 },
      { name = "btn", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = -230, y = 0 },
      { name = "txt_name", type = "label", text = "", size = 18, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -300, y = -13, width = 140, height = 26 },
      { name = "txt_info", type = "label", text = "", size = 18, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -120, y = -13, width = 420, height = 26 },
    } },
    { name = "team_2", type = "node", x = 0, y = 90, children = {
      { name = "img_select", type = "sprite", img = "ui_common/common_select.png", x = 0, y = 0, width = 640, height = 64 },
      { name = "btn", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = -230, y = 0 },
      { name = "txt_name", type = "label", text = "", size = 18, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -300, y = -13, width = 140, height = 26 },
      { name = "txt_info", type = "label", text = "", size = 18, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -120, y = -13, width = 420, height = 26 },
    } },
    { name = "team_3", type = "node", x = 0, y = 10, children = {
      { name = "img_select", type = "sprite", img = "ui_common/common_select.png", x = 0, y = 0, width = 640, height = 64 },
      { name = "btn", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = -230, y = 0 },
      { name = "txt_name", type = "label", text = "", size = 18, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -300, y = -13, width = 140, height = 26 },
      { name = "txt_info", type = "label", text = "", size = 18, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -120, y = -13, width = 420, height = 26 },
    } },
    { name = "team_4", type = "node", x = 0, y = -70, children = {
      { name = "img_select", type = "sprite", img = "ui_common/common_select.png", x = 0, y = 0, width = 640, height = 64 },
      { name = "btn", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = -230, y = 0 },
      { name = "txt_name", type = "label", text = "", size = 18, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -300, y = -13, width = 140, height = 26 },
      { name = "txt_info", type = "label", text = "", size = 18, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -120, y = -13, width = 420, height = 26 },
    } },
    { name = "team_5", type = "node", x = 0, y = -150, children = {
      { name = "img_select", type = "sprite", img = "ui_common/common_select.png", x = 0, y = 0, width = 640, height = 64 },
      { name = "btn", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = -230, y = 0 },
      { name = "txt_name", type = "label", text = "", size = 18, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -300, y = -13, width = 140, height = 26 },
      { name = "txt_info", type = "label", text = "", size = 18, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -120, y = -13, width = 420, height = 26 },
    } },
    { name = "txt_tip", type = "label", text = "", size = 18, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -300, y = -250, width = 600, height = 26 },
  },
}
return layout
