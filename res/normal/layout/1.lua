-- 1: a welfare-style window that no screen opens: tabs, a list, a go button and a close button.
-- Atlases: ui_common, panel_activity_qffl, panel_activity_yxzg, alert_zaixian.
-- The two tab captions are UTF-8 like every other caption.
-- names: bg bg_1 bg_2 bg_3 bg_4 bg_5 txt_1 txt_2 txt_3 list btn_1 btn_1/btn btn_1/txt_name btn_1/flag btn_2 btn_2/btn btn_2/txt_name btn_2/flag btn_goto btn_goto/btn btn_goto/name btn_close
local layout = {
  children = {
    { name = "bg", type = "sprite", img = "alert_zaixian/zaixian_bg_big.png", x = 0, y = 0, width = 946, height = 571 },
    { name = "bg_1", type = "sprite", img = "panel_activity_qffl/panel_activity_qffl_bg_1.png", x = -330, y = 0 },
    { name = "bg_2", type = "sprite", img = "panel_activity_qffl/panel_activity_qffl_bg_2.png", x = 120, y = 0 },
    { name = "bg_3", type = "sprite", img = "panel_activity_yxzg/panel_activity_yxzg_bg_3.png", x = 0, y = 250 },
    { name = "bg_4", type = "sprite", img = "panel_activity_yxzg/panel_activity_yxzg_bg_4.png", x = -330, y = -200 },
    { name = "bg_5", type = "sprite", img = "panel_activity_yxzg/panel_activity_yxzg_bg_5.png", x = 120, y = -240 },
    { name = "txt_1", type = "label", text = "XXX", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -200, y = 250, width = 400, height = 40 },
    { name = "txt_2", type = "label", text = "XXX", size = 20, align = "left", color = 0xFFFFFFFF, x = -420, y = -200, width = 200, height = 40 },
    { name = "txt_3", type = "label", text = "XXX", size = 20, align = "left", color = 0xFFFFFFFF, x = 0, y = -250, width = 300, height = 40 },
    { name = "list", type = "list", x = 120, y = 0, width = 649, height = 423.7 },
    { name = "btn_1", type = "node", x = -330, y = 120, children = {
      { name = "btn", type = "btn", img_normal = "panel_activity_qffl/panel_activity_qffl_tab.png", img_down = "panel_activity_qffl/panel_activity_qffl_tab_a.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "\229\133\141\232\180\185\231\166\143\229\136\169", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -80, y = 0, width = 160, height = 40 },
      { name = "flag", type = "sprite", img = "ui_common/Indication-marks_03.png", x = 70, y = 25 },
    } },
    { name = "btn_2", type = "node", x = -330, y = 30, children = {
      { name = "btn", type = "btn", img_normal = "panel_activity_qffl/panel_activity_qffl_tab.png", img_down = "panel_activity_qffl/panel_activity_qffl_tab_a.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "\229\133\133\229\128\188\231\166\143\229\136\169", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -80, y = 0, width = 160, height = 40 },
      { name = "flag", type = "sprite", img = "ui_common/Indication-marks_03.png", x = 70, y = 25 },
    } },
    { name = "btn_goto", type = "node", x = -330, y = -120, children = {
      { name = "btn", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "name", type = "label", text = "\229\137\141\229\190\128", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 450, y = 260 },
  },
}
return layout
