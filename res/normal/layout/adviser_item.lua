-- adviser_item: one advice of the selected type: its name, a star rating and the go button.
-- List row, 651 x 122. Atlases: panel_day_mission, panel_adviser, ui_common.
-- names: background item_txt_name star1 star1/bkg star1/front star2 star2/bkg star2/front star3 star3/bkg star3/front star4 star4/bkg star4/front star5 star5/bkg star5/front btn_go btn_go/btn_red btn_go/txt_name flag
local layout = {
  children = {
    { name = "background", type = "sprite", img = "panel_day_mission/panel_day_mission_cj_item_bg.png", x = 0, y = 0, width = 651, height = 122 },
    { name = "item_txt_name", type = "label", text = "XXX", size = 20, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -300, y = 25, width = 300, height = 40 },
    { name = "star1", type = "node", x = -280, y = -25, width = 45, height = 46, children = {
      { name = "bkg", type = "sprite", img = "panel_adviser/star_bkg.png", x = 0, y = 0 },
      { name = "front", type = "sprite", img = "panel_adviser/star_light.png", x = 0, y = 0 },
    } },
    { name = "star2", type = "node", x = -230, y = -25, width = 45, height = 46, children = {
      { name = "bkg", type = "sprite", img = "panel_adviser/star_bkg.png", x = 0, y = 0 },
      { name = "front", type = "sprite", img = "panel_adviser/star_light.png", x = 0, y = 0 },
    } },
    { name = "star3", type = "node", x = -180, y = -25, width = 45, height = 46, children = {
      { name = "bkg", type = "sprite", img = "panel_adviser/star_bkg.png", x = 0, y = 0 },
      { name = "front", type = "sprite", img = "panel_adviser/star_light.png", x = 0, y = 0 },
    } },
    { name = "star4", type = "node", x = -130, y = -25, width = 45, height = 46, children = {
      { name = "bkg", type = "sprite", img = "panel_adviser/star_bkg.png", x = 0, y = 0 },
      { name = "front", type = "sprite", img = "panel_adviser/star_light.png", x = 0, y = 0 },
    } },
    { name = "star5", type = "node", x = -80, y = -25, width = 45, height = 46, children = {
      { name = "bkg", type = "sprite", img = "panel_adviser/star_bkg.png", x = 0, y = 0 },
      { name = "front", type = "sprite", img = "panel_adviser/star_light.png", x = 0, y = 0 },
    } },
    { name = "btn_go", type = "node", x = 220, y = 0, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "\229\137\141\229\190\128\229\137\141\229\190\128", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
    { name = "flag", type = "sprite", img = "ui_common/Indication-marks_03.png", x = 290, y = 30 },
  },
}
return layout
