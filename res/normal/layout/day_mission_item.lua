-- day_mission_item: one daily task of the task centre: picture, name, description, progress, reward, points and its state.
-- List row, 1051 x 152. Atlas: ui_common.
-- The go button, the claim button and the stamp share one place.
-- names: parts_bg img txt_name txt_miaoshu txt_jindu txt_comment_1 award_img txt_award txt_jifen btn_blue btn_blue/btn_blue btn_blue/txt_name btn btn/btn_red btn/txt_name btn_effect lingqu_img txt_lingqu
local layout = {
  children = {
    { name = "parts_bg", type = "sprite", img = "ui_common/common_bg_item.png", x = 0, y = 0, width = 1051, height = 152 },
    { name = "img", type = "node", x = -450, y = 0 },
    { name = "txt_name", type = "label", text = "XXX", size = 20, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -370, y = 45, width = 300, height = 40 },
    { name = "txt_miaoshu", type = "label", text = "XXX", size = 20, align = "left", color = 0xFFFFFFFF, x = -370, y = 5, width = 400, height = 40 },
    { name = "txt_jindu", type = "label", text = "\232\191\155\229\186\166", size = 20, align = "left", color = 0x00FF00FF, x = 100, y = 45, width = 200, height = 40 },
    { name = "txt_comment_1", type = "label", text = "\228\187\187\229\138\161\229\165\150\229\138\177:", size = 20, align = "left", color = 0xFFFFFFFF, x = -370, y = -40, width = 110, height = 40 },
    { name = "award_img", type = "node", x = -230, y = -40 },
    { name = "txt_award", type = "label", text = "999", size = 20, align = "left", color = 0xFFFFFFFF, x = -205, y = -40, width = 100, height = 40 },
    { name = "txt_jifen", type = "label", text = "\231\167\175\229\136\134:", size = 20, align = "left", color = 0xFFFFFFFF, x = -60, y = -40, width = 150, height = 40 },
    { name = "btn_blue", type = "node", x = 400, y = 0, children = {
      { name = "btn_blue", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "\229\137\141\229\190\128\229\137\141\229\190\128", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
    { name = "btn", type = "node", x = 400, y = 0, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "\233\162\134\229\143\150\233\162\134\229\143\150 ", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
    { name = "btn_effect", type = "node", x = 400, y = 0 },
    { name = "lingqu_img", type = "sprite", img = "ui_common/ui_common_get.png", x = 400, y = 0 },
    { name = "txt_lingqu", type = "label", text = "\229\183\178\233\162\134\229\143\150", size = 20, align = "center", color = 0x00FF00FF, x = 345, y = 0, width = 110, height = 40 },
  },
}
return layout
