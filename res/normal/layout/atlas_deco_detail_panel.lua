-- atlas_deco_detail_panel: the collection atlas's detail panel of one medal: icon column and text column.
-- Full-screen window. Atlas: ui_common.
-- names: background bottomBg detailBg desframe left left/part_bg left/parts_img left/frame left/yizhuangbei right right/parts_name right/quality_comment right/quality right/quality_img right/lvl_comment right/parts_lvl right/parts_type right/comment_1 right/comment_2 right/equip right/introduce btn_red1 btn_red1/btn_red btn_red1/txt_name btn_blue1 btn_blue1/btn_blue btn_blue1/txt_name btn_pre btn_next top
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_1.png", x = 0, y = 0 },
    { name = "background", type = "sprite", img = "ui_common/common_bg_bar.png", x = 0, y = 0 },
    { name = "bottomBg", type = "sprite", img = "ui_common/common_bg_bottom_bar.png", x = 0, y = 0 },
    { name = "detailBg", type = "node", x = 0, y = 0 },
    { name = "desframe", type = "sprite", img = "ui_common/common_line_des.png", x = 120, y = -60, width = 449, height = 13 },
    { name = "left", type = "node", x = -250, y = 60, children = {
      { name = "part_bg", type = "node", x = 0, y = 0 },
      { name = "parts_img", type = "node", x = 0, y = 0 },
      { name = "frame", type = "node", x = 0, y = -110 },
      { name = "yizhuangbei", type = "node", x = 0, y = -110 },
    } },
    { name = "right", type = "node", x = -50, y = 160, children = {
      { name = "parts_name", type = "node", x = 0, y = 0 },
      { name = "quality_comment", type = "label", text = "\229\147\129\232\180\168\239\188\154", size = 20, align = "left", color = 0xFFFFFFFF, x = 0, y = -45, width = 80, height = 40 },
      { name = "quality", type = "label", text = "5", size = 20, align = "left", color = 0xFFFFFFFF, x = 80, y = -45, width = 40, height = 40 },
      { name = "quality_img", type = "sprite", img = "ui_common/QualityStar.png", x = 130, y = -45 },
      { name = "lvl_comment", type = "label", text = "\231\173\137\231\186\167\239\188\154", size = 20, align = "left", color = 0xFFFFFFFF, x = 0, y = -85, width = 80, height = 40 },
      { name = "parts_lvl", type = "node", x = 80, y = -85 },
      { name = "parts_type", type = "label", text = "XXX", size = 20, align = "left", color = 0xFFFFFFFF, x = 0, y = -125, width = 300, height = 40 },
      { name = "comment_1", type = "node", x = 0, y = -165 },
      { name = "comment_2", type = "node", x = 0, y = -200 },
      { name = "equip", type = "label", text = "XXX", size = 20, align = "left", color = 0xFFFFFFFF, x = 0, y = -240, width = 400, height = 40 },
      { name = "introduce", type = "label", text = "XXX", size = 20, align = "left", color = 0xFFFFFFFF, x = 0, y = -290, width = 404, height = 56.45 },
    } },
    { name = "btn_red1", type = "node", x = -120, y = -292, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "\231\161\174\229\174\154\231\161\174\229\174\154 ", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
    { name = "btn_blue1", type = "node", x = 120, y = -292, children = {
      { name = "btn_blue", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "\229\143\150\230\182\136\229\143\150\230\182\136", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
    { name = "btn_pre", type = "btn", img_normal = "ui_common/common_left_arrow.png", img_down = "ui_common/common_left_arrow_active.png", x = -530, y = 0 },
    { name = "btn_next", type = "btn", img_normal = "ui_common/common_left_arrow.png", img_down = "ui_common/common_left_arrow_active.png", x = 530, y = 0 },
    { name = "top", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 0, y = 0 },
  },
}
return layout
