-- panel_activity_alloy_smelt: the alloy-smelting event's furnace screen (ActivityAlloySmeltPanel): the dates, gems and metal held, the task entry with its red dot, and the four furnaces with their progress and chances or their result.
-- Atlas: ui_common.
-- names: background close ten_dice_bg actionNode left left/time left/own left/geml_count left/metal_count left/mission_bg left/mission left/mission_redpot left/btn_sm right right/alloy_title right/alloy_1/bg right/alloy_1/name right/alloy_1/phase right/alloy_1/img right/alloy_1/pro_bg right/alloy_1/pro_img right/alloy_1/pro right/alloy_1/attr1 right/alloy_1/attr2 right/alloy_1/attr3 right/alloy_1/ok_pro_bg right/alloy_1/ok_pro_img right/alloy_1/ok_pro right/alloy_1/phase_complete right/alloy_1/complete right/alloy_1/complete/txt right/alloy_2/bg right/alloy_2/name right/alloy_2/phase right/alloy_2/img right/alloy_2/pro_bg right/alloy_2/pro_img right/alloy_2/pro right/alloy_2/attr1 right/alloy_2/attr2 right/alloy_2/attr3 right/alloy_2/ok_pro_bg right/alloy_2/ok_pro_img right/alloy_2/ok_pro right/alloy_2/phase_complete right/alloy_2/complete right/alloy_2/complete/txt right/alloy_3/bg right/alloy_3/name right/alloy_3/phase right/alloy_3/img right/alloy_3/pro_bg right/alloy_3/pro_img right/alloy_3/pro right/alloy_3/attr1 right/alloy_3/attr2 right/alloy_3/attr3 right/alloy_3/ok_pro_bg right/alloy_3/ok_pro_img right/alloy_3/ok_pro right/alloy_3/phase_complete right/alloy_3/complete right/alloy_3/complete/txt right/alloy_4/bg right/alloy_4/name right/alloy_4/phase right/alloy_4/img right/alloy_4/pro_bg right/alloy_4/pro_img right/alloy_4/pro right/alloy_4/attr1 right/alloy_4/attr2 right/alloy_4/attr3 right/alloy_4/ok_pro_bg right/alloy_4/ok_pro_img right/alloy_4/ok_pro right/alloy_4/phase_complete right/alloy_4/complete right/alloy_4/complete/txt
local layout = {
  children = {
    { name = "background", type = "sprite", img = "panel_activity_alloy_smelt/panel_activity_alloy_smelt_bg.png", x = 0, y = 0, width = 1136, height = 640 },
    { name = "close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 540, y = 294 },
    { name = "left", type = "node", x = 0, y = 0, children = {
      { name = "time", type = "label", text = "", size = 16, align = "left", color = 0xFFFFFFFF, x = -550, y = 260, width = 330, height = 50 },
      { name = "own", type = "label", text = "Owned", size = 20, align = "left", color = 0xFFFFFFFF, x = -550, y = 200, width = 120, height = 28 },
      { name = "gem", type = "sprite", img = "ui_common/gem.png", x = -530, y = 160 },
      { name = "geml_count", type = "label", text = "0", size = 20, align = "left", color = 0xFFFFFFFF, x = -505, y = 160, width = 140, height = 28 },
      { name = "metal", type = "sprite", img = "panel_activity_alloy_smelt/panel_activity_alloy_smelt_metal.png", x = -530, y = 115, width = 30, height = 30 },
      { name = "metal_count", type = "label", text = "0", size = 20, align = "left", color = 0xFFFFFFFF, x = -505, y = 115, width = 140, height = 28 },
      { name = "mission_bg", type = "btn", img_normal = "panel_activity_alloy_smelt/panel_activity_alloy_smelt_mission.png", img_down = "panel_activity_alloy_smelt/panel_activity_alloy_smelt_mission.png", x = -440, y = -150, width = 180, height = 70 },
      { name = "mission", type = "label", text = "Tasks", size = 20, align = "center", color = 0xFFFFFFFF, x = -520, y = -150, width = 160, height = 30 },
      { name = "mission_redpot", type = "sprite", img = "ui_main/ui_main_red_pot.png", x = -360, y = -125 },
      { name = "btn_sm", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue.png", x = -440, y = -260 },
    } },
    { name = "right", type = "node", x = 0, y = 0, children = {
      { name = "alloy_title", type = "label", text = "Smelting", size = 24, align = "center", color = 0xFFFFFFFF, x = -50, y = 290, width = 300, height = 30 },
      { name = "alloy_1", type = "node", x = -30, y = 140, children = {
      { name = "bg", type = "btn", img_normal = "panel_activity_alloy_smelt/panel_activity_alloy_smelt_slot.png", img_down = "panel_activity_alloy_smelt/panel_activity_alloy_smelt_slot.png", x = 0, y = 0, width = 300, height = 250 },
      { name = "name", type = "label", text = "Furnace", size = 20, align = "left", color = 0xFFFFFFFF, x = -140, y = 100, width = 170, height = 26 },
      { name = "phase", type = "label", text = "Phase 1", size = 18, align = "left", color = 0xFFFFFFFF, x = 40, y = 100, width = 100, height = 26 },
      { name = "img", type = "node", x = -90, y = 35, children = {
      { name = "icon", type = "sprite", img = "panel_activity_alloy_smelt/panel_activity_alloy_smelt_icon.png", x = 0, y = 0, width = 82, height = 82 },
    } },
      { name = "pro_bg", type = "sprite", img = "panel_activity_alloy_smelt/panel_activity_alloy_smelt_exp_bg.png", x = 50, y = 55, width = 160, height = 16 },
      { name = "pro_img", type = "node", x = 50, y = 55, children = {
      { name = "bar", type = "sprite", img = "panel_activity_alloy_smelt/panel_activity_alloy_smelt_exp_up.png", x = 0, y = 0, width = 160, height = 16 },
    } },
      { name = "pro", type = "label", text = "0%", size = 18, align = "left", color = 0xFFFFFFFF, x = -20, y = 25, width = 140, height = 24 },
      { name = "attr1", type = "label", text = "", size = 16, align = "left", color = 0xFFFFFFFF, x = -140, y = -20, width = 280, height = 24 },
      { name = "attr2", type = "label", text = "", size = 16, align = "left", color = 0xFFFFFFFF, x = -140, y = -45, width = 280, height = 24 },
      { name = "attr3", type = "label", text = "", size = 16, align = "left", color = 0xFFFFFFFF, x = -140, y = -70, width = 280, height = 24 },
      { name = "ok_pro_bg", type = "sprite", img = "panel_activity_alloy_smelt/panel_activity_alloy_smelt_exp_bg.png", x = 50, y = -75, width = 160, height = 16 },
      { name = "ok_pro_img", type = "node", x = 50, y = -75, children = {
      { name = "bar", type = "sprite", img = "panel_activity_alloy_smelt/panel_activity_alloy_smelt_exp_up.png", x = 0, y = 0, width = 160, height = 16 },
    } },
      { name = "ok_pro", type = "label", text = "100%", size = 18, align = "left", color = 0xFFFFFFFF, x = -140, y = -100, width = 100, height = 24 },
      { name = "phase_complete", type = "label", text = "", size = 16, align = "left", color = 0xFFFFFFFF, x = -30, y = -100, width = 170, height = 24 },
      { name = "complete", type = "node", x = 60, y = 25, children = {
      { name = "mark", type = "sprite", img = "panel_activity_alloy_smelt/panel_activity_alloy_smelt_mark_orange.png", x = 0, y = 0, width = 120, height = 60 },
      { name = "txt", type = "label", text = "", size = 24, align = "center", color = 0xFFFFFFFF, x = -60, y = 7, width = 120, height = 30 },
    } },
    } },
      { name = "alloy_2", type = "node", x = 290, y = 140, children = {
      { name = "bg", type = "btn", img_normal = "panel_activity_alloy_smelt/panel_activity_alloy_smelt_slot.png", img_down = "panel_activity_alloy_smelt/panel_activity_alloy_smelt_slot.png", x = 0, y = 0, width = 300, height = 250 },
      { name = "name", type = "label", text = "Furnace", size = 20, align = "left", color = 0xFFFFFFFF, x = -140, y = 100, width = 170, height = 26 },
      { name = "phase", type = "label", text = "Phase 1", size = 18, align = "left", color = 0xFFFFFFFF, x = 40, y = 100, width = 100, height = 26 },
      { name = "img", type = "node", x = -90, y = 35, children = {
      { name = "icon", type = "sprite", img = "panel_activity_alloy_smelt/panel_activity_alloy_smelt_icon.png", x = 0, y = 0, width = 82, height = 82 },
    } },
      { name = "pro_bg", type = "sprite", img = "panel_activity_alloy_smelt/panel_activity_alloy_smelt_exp_bg.png", x = 50, y = 55, width = 160, height = 16 },
      { name = "pro_img", type = "node", x = 50, y = 55, children = {
      { name = "bar", type = "sprite", img = "panel_activity_alloy_smelt/panel_activity_alloy_smelt_exp_up.png", x = 0, y = 0, width = 160, height = 16 },
    } },
      { name = "pro", type = "label", text = "0%", size = 18, align = "left", color = 0xFFFFFFFF, x = -20, y = 25, width = 140, height = 24 },
      { name = "attr1", type = "label", text = "", size = 16, align = "left", color = 0xFFFFFFFF, x = -140, y = -20, width = 280, height = 24 },
      { name = "attr2", type = "label", text = "", size = 16, align = "left", color = 0xFFFFFFFF, x = -140, y = -45, width = 280, height = 24 },
      { name = "attr3", type = "label", text = "", size = 16, align = "left", color = 0xFFFFFFFF, x = -140, y = -70, width = 280, height = 24 },
      { name = "ok_pro_bg", type = "sprite", img = "panel_activity_alloy_smelt/panel_activity_alloy_smelt_exp_bg.png", x = 50, y = -75, width = 160, height = 16 },
      { name = "ok_pro_img", type = "node", x = 50, y = -75, children = {
      { name = "bar", type = "sprite", img = "panel_activity_alloy_smelt/panel_activity_alloy_smelt_exp_up.png", x = 0, y = 0, width = 160, height = 16 },
    } },
      { name = "ok_pro", type = "label", text = "100%", size = 18, align = "left", color = 0xFFFFFFFF, x = -140, y = -100, width = 100, height = 24 },
      { name = "phase_complete", type = "label", text = "", size = 16, align = "left", color = 0xFFFFFFFF, x = -30, y = -100, width = 170, height = 24 },
      { name = "complete", type = "node", x = 60, y = 25, children = {
      { name = "mark", type = "sprite", img = "panel_activity_alloy_smelt/panel_activity_alloy_smelt_mark_orange.png", x = 0, y = 0, width = 120, height = 60 },
      { name = "txt", type = "label", text = "", size = 24, align = "center", color = 0xFFFFFFFF, x = -60, y = 7, width = 120, height = 30 },
    } },
    } },
      { name = "alloy_3", type = "node", x = -30, y = -150, children = {
      { name = "bg", type = "btn", img_normal = "panel_activity_alloy_smelt/panel_activity_alloy_smelt_slot.png", img_down = "panel_activity_alloy_smelt/panel_activity_alloy_smelt_slot.png", x = 0, y = 0, width = 300, height = 250 },
      { name = "name", type = "label", text = "Furnace", size = 20, align = "left", color = 0xFFFFFFFF, x = -140, y = 100, width = 170, height = 26 },
      { name = "phase", type = "label", text = "Phase 1", size = 18, align = "left", color = 0xFFFFFFFF, x = 40, y = 100, width = 100, height = 26 },
      { name = "img", type = "node", x = -90, y = 35, children = {
      { name = "icon", type = "sprite", img = "panel_activity_alloy_smelt/panel_activity_alloy_smelt_icon.png", x = 0, y = 0, width = 82, height = 82 },
    } },
      { name = "pro_bg", type = "sprite", img = "panel_activity_alloy_smelt/panel_activity_alloy_smelt_exp_bg.png", x = 50, y = 55, width = 160, height = 16 },
      { name = "pro_img", type = "node", x = 50, y = 55, children = {
      { name = "bar", type = "sprite", img = "panel_activity_alloy_smelt/panel_activity_alloy_smelt_exp_up.png", x = 0, y = 0, width = 160, height = 16 },
    } },
      { name = "pro", type = "label", text = "0%", size = 18, align = "left", color = 0xFFFFFFFF, x = -20, y = 25, width = 140, height = 24 },
      { name = "attr1", type = "label", text = "", size = 16, align = "left", color = 0xFFFFFFFF, x = -140, y = -20, width = 280, height = 24 },
      { name = "attr2", type = "label", text = "", size = 16, align = "left", color = 0xFFFFFFFF, x = -140, y = -45, width = 280, height = 24 },
      { name = "attr3", type = "label", text = "", size = 16, align = "left", color = 0xFFFFFFFF, x = -140, y = -70, width = 280, height = 24 },
      { name = "ok_pro_bg", type = "sprite", img = "panel_activity_alloy_smelt/panel_activity_alloy_smelt_exp_bg.png", x = 50, y = -75, width = 160, height = 16 },
      { name = "ok_pro_img", type = "node", x = 50, y = -75, children = {
      { name = "bar", type = "sprite", img = "panel_activity_alloy_smelt/panel_activity_alloy_smelt_exp_up.png", x = 0, y = 0, width = 160, height = 16 },
    } },
      { name = "ok_pro", type = "label", text = "100%", size = 18, align = "left", color = 0xFFFFFFFF, x = -140, y = -100, width = 100, height = 24 },
      { name = "phase_complete", type = "label", text = "", size = 16, align = "left", color = 0xFFFFFFFF, x = -30, y = -100, width = 170, height = 24 },
      { name = "complete", type = "node", x = 60, y = 25, children = {
      { name = "mark", type = "sprite", img = "panel_activity_alloy_smelt/panel_activity_alloy_smelt_mark_orange.png", x = 0, y = 0, width = 120, height = 60 },
      { name = "txt", type = "label", text = "", size = 24, align = "center", color = 0xFFFFFFFF, x = -60, y = 7, width = 120, height = 30 },
    } },
    } },
      { name = "alloy_4", type = "node", x = 290, y = -150, children = {
      { name = "bg", type = "btn", img_normal = "panel_activity_alloy_smelt/panel_activity_alloy_smelt_slot.png", img_down = "panel_activity_alloy_smelt/panel_activity_alloy_smelt_slot.png", x = 0, y = 0, width = 300, height = 250 },
      { name = "name", type = "label", text = "Furnace", size = 20, align = "left", color = 0xFFFFFFFF, x = -140, y = 100, width = 170, height = 26 },
      { name = "phase", type = "label", text = "Phase 1", size = 18, align = "left", color = 0xFFFFFFFF, x = 40, y = 100, width = 100, height = 26 },
      { name = "img", type = "node", x = -90, y = 35, children = {
      { name = "icon", type = "sprite", img = "panel_activity_alloy_smelt/panel_activity_alloy_smelt_icon.png", x = 0, y = 0, width = 82, height = 82 },
    } },
      { name = "pro_bg", type = "sprite", img = "panel_activity_alloy_smelt/panel_activity_alloy_smelt_exp_bg.png", x = 50, y = 55, width = 160, height = 16 },
      { name = "pro_img", type = "node", x = 50, y = 55, children = {
      { name = "bar", type = "sprite", img = "panel_activity_alloy_smelt/panel_activity_alloy_smelt_exp_up.png", x = 0, y = 0, width = 160, height = 16 },
    } },
      { name = "pro", type = "label", text = "0%", size = 18, align = "left", color = 0xFFFFFFFF, x = -20, y = 25, width = 140, height = 24 },
      { name = "attr1", type = "label", text = "", size = 16, align = "left", color = 0xFFFFFFFF, x = -140, y = -20, width = 280, height = 24 },
      { name = "attr2", type = "label", text = "", size = 16, align = "left", color = 0xFFFFFFFF, x = -140, y = -45, width = 280, height = 24 },
      { name = "attr3", type = "label", text = "", size = 16, align = "left", color = 0xFFFFFFFF, x = -140, y = -70, width = 280, height = 24 },
      { name = "ok_pro_bg", type = "sprite", img = "panel_activity_alloy_smelt/panel_activity_alloy_smelt_exp_bg.png", x = 50, y = -75, width = 160, height = 16 },
      { name = "ok_pro_img", type = "node", x = 50, y = -75, children = {
      { name = "bar", type = "sprite", img = "panel_activity_alloy_smelt/panel_activity_alloy_smelt_exp_up.png", x = 0, y = 0, width = 160, height = 16 },
    } },
      { name = "ok_pro", type = "label", text = "100%", size = 18, align = "left", color = 0xFFFFFFFF, x = -140, y = -100, width = 100, height = 24 },
      { name = "phase_complete", type = "label", text = "", size = 16, align = "left", color = 0xFFFFFFFF, x = -30, y = -100, width = 170, height = 24 },
      { name = "complete", type = "node", x = 60, y = 25, children = {
      { name = "mark", type = "sprite", img = "panel_activity_alloy_smelt/panel_activity_alloy_smelt_mark_orange.png", x = 0, y = 0, width = 120, height = 60 },
      { name = "txt", type = "label", text = "", size = 24, align = "center", color = 0xFFFFFFFF, x = -60, y = 7, width = 120, height = 30 },
    } },
    } },
    } },
    { name = "ten_dice_bg", type = "sprite", img = "panel_activity_alloy_smelt/panel_activity_alloy_smelt_out_bg.png", x = 0, y = 0, width = 1136, height = 640 },
    { name = "actionNode", type = "node", x = 0, y = 0, children = {
      { name = "spark", type = "sprite", img = "ui_common/Indication-marks_03.png", x = 0, y = 0 },
    } },
  },
}
return layout
