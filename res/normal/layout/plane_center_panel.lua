-- plane_center_panel: the aircraft centre (PlaneCenterPanel): the hangar's count and its first
-- aircraft, the four build types with their cost (build items or gems), and the free build items'
-- waiting times with their claims; hangar rows to pick for destroying or rebuilding, composing
-- every composable kind; the ways to the formation and the star-up. Full-screen window. Atlases: ui_common.
-- names: bg txt_title btn_close txt_count txt_free_zj txt_free_gj txt_plane_1 txt_plane_2 txt_plane_3 txt_plane_4 txt_plane_5 txt_plane_6 txt_plane_7 txt_plane_8 build_1/btn_build build_1/txt_name build_1/txt_cost build_2/btn_build build_2/txt_name build_2/txt_cost build_3/btn_build build_3/txt_name build_3/txt_cost build_4/btn_build build_4/txt_name build_4/txt_cost btn_formation txt_formation btn_starup txt_starup ckb_plane_1 ckb_plane_2 ckb_plane_3 ckb_plane_4 ckb_plane_5 ckb_plane_6 ckb_plane_7 ckb_plane_8 btn_destroy btn_rebuild btn_rebuild_adv btn_compose btn_claim_zj btn_claim_gj
local layout = {
  children = {
    { name = "bg", type = "sprite", img = "ui_common/common_bg_1.png", x = 0, y = 0 },
    { name = "txt_title", type = "label", text = "Aircraft centre", size = 28, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -200, y = 270, width = 400, height = 40 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 520, y = 280 },
    { name = "txt_count", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -500, y = 200, width = 300, height = 30 },
    { name = "txt_plane_1", type = "label", text = "", size = 18, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -500, y = 150, width = 420, height = 30 },
    { name = "txt_plane_2", type = "label", text = "", size = 18, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -500, y = 110, width = 420, height = 30 },
    { name = "txt_plane_3", type = "label", text = "", size = 18, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -500, y = 70, width = 420, height = 30 },
    { name = "txt_plane_4", type = "label", text = "", size = 18, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -500, y = 30, width = 420, height = 30 },
    { name = "txt_plane_5", type = "label", text = "", size = 18, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -500, y = -10, width = 420, height = 30 },
    { name = "txt_plane_6", type = "label", text = "", size = 18, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -500, y = -50, width = 420, height = 30 },
    { name = "txt_plane_7", type = "label", text = "", size = 18, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -500, y = -90, width = 420, height = 30 },
    { name = "txt_plane_8", type = "label", text = "", size = 18, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -500, y = -130, width = 420, height = 30 },
    { name = "build_1", type = "node", x = 30, y = 60, children = {
      { name = "btn_build", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "Build 1", size = 18, align = "center", color = 0xFFFFFFFF, x = -65, y = -13, width = 130, height = 26 },
      { name = "txt_cost", type = "label", text = "", size = 16, align = "center", color = 0xFFE032FF, shadow = 1, x = -65, y = -60, width = 130, height = 24 },
    } },
    { name = "build_2", type = "node", x = 170, y = 60, children = {
      { name = "btn_build", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "Build 2", size = 18, align = "center", color = 0xFFFFFFFF, x = -65, y = -13, width = 130, height = 26 },
      { name = "txt_cost", type = "label", text = "", size = 16, align = "center", color = 0xFFE032FF, shadow = 1, x = -65, y = -60, width = 130, height = 24 },
    } },
    { name = "build_3", type = "node", x = 310, y = 60, children = {
      { name = "btn_build", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "Build 3", size = 18, align = "center", color = 0xFFFFFFFF, x = -65, y = -13, width = 130, height = 26 },
      { name = "txt_cost", type = "label", text = "", size = 16, align = "center", color = 0xFFE032FF, shadow = 1, x = -65, y = -60, width = 130, height = 24 },
    } },
    { name = "build_4", type = "node", x = 450, y = 60, children = {
      { name = "btn_build", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "Build 4", size = 18, align = "center", color = 0xFFFFFFFF, x = -65, y = -13, width = 130, height = 26 },
      { name = "txt_cost", type = "label", text = "", size = 16, align = "center", color = 0xFFE032FF, shadow = 1, x = -65, y = -60, width = 130, height = 24 },
    } },
    { name = "txt_free_zj", type = "label", text = "", size = 18, align = "left", color = 0xFFFFFFFF, shadow = 1, x = 20, y = -60, width = 371, height = 28 },
    { name = "btn_formation", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 100, y = -200 },
    { name = "txt_formation", type = "label", text = "Formation", size = 18, align = "center", color = 0xFFFFFFFF, x = 25, y = -213, width = 150, height = 26 },
    { name = "btn_starup", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 300, y = -200 },
    { name = "txt_starup", type = "label", text = "Star up", size = 18, align = "center", color = 0xFFFFFFFF, x = 225, y = -213, width = 150, height = 26 },
    { name = "txt_free_gj", type = "label", text = "", size = 18, align = "left", color = 0xFFFFFFFF, shadow = 1, x = 20, y = -100, width = 370, height = 28 },
    { name = "ckb_plane_1", type = "ckb", img_on = "ui_common/common_select_flag.png", img_off = "ui_common/common_select_frame.png", x = -530, y = 165 },
    { name = "ckb_plane_2", type = "ckb", img_on = "ui_common/common_select_flag.png", img_off = "ui_common/common_select_frame.png", x = -530, y = 125 },
    { name = "ckb_plane_3", type = "ckb", img_on = "ui_common/common_select_flag.png", img_off = "ui_common/common_select_frame.png", x = -530, y = 85 },
    { name = "ckb_plane_4", type = "ckb", img_on = "ui_common/common_select_flag.png", img_off = "ui_common/common_select_frame.png", x = -530, y = 45 },
    { name = "ckb_plane_5", type = "ckb", img_on = "ui_common/common_select_flag.png", img_off = "ui_common/common_select_frame.png", x = -530, y = 5 },
    { name = "ckb_plane_6", type = "ckb", img_on = "ui_common/common_select_flag.png", img_off = "ui_common/common_select_frame.png", x = -530, y = -35 },
    { name = "ckb_plane_7", type = "ckb", img_on = "ui_common/common_select_flag.png", img_off = "ui_common/common_select_frame.png", x = -530, y = -75 },
    { name = "ckb_plane_8", type = "ckb", img_on = "ui_common/common_select_flag.png", img_off = "ui_common/common_select_frame.png", x = -530, y = -115 },
    { name = "btn_destroy", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = -420, y = -200 },
    { name = "txt_destroy", type = "label", text = "Destroy", size = 18, align = "center", color = 0xFFFFFFFF, x = -495, y = -213, width = 150, height = 26 },
    { name = "btn_rebuild", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = -260, y = -200 },
    { name = "txt_rebuild", type = "label", text = "Rebuild", size = 18, align = "center", color = 0xFFFFFFFF, x = -335, y = -213, width = 150, height = 26 },
    { name = "btn_rebuild_adv", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = -420, y = -260 },
    { name = "txt_rebuild_adv", type = "label", text = "Rebuild+", size = 18, align = "center", color = 0xFFFFFFFF, x = -495, y = -273, width = 150, height = 26 },
    { name = "btn_compose", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = -260, y = -260 },
    { name = "txt_compose", type = "label", text = "Compose all", size = 18, align = "center", color = 0xFFFFFFFF, x = -335, y = -273, width = 150, height = 26 },
    { name = "btn_claim_zj", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 470, y = -45 },
    { name = "txt_claim_zj", type = "label", text = "Claim", size = 18, align = "center", color = 0xFFFFFFFF, x = 395, y = -58, width = 150, height = 26 },
    { name = "btn_claim_gj", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 470, y = -105 },
    { name = "txt_claim_gj", type = "label", text = "Claim", size = 18, align = "center", color = 0xFFFFFFFF, x = 395, y = -118, width = 150, height = 26 },
  },
}
return layout
