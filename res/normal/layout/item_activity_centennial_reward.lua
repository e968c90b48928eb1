-- item_activity_centennial_reward: one day's gift of the centennial navy event: title, three rewards, a claim button and two stamps.
-- List row, 647 x 202, reaching from 283 left of the origin to 364 right of it.
-- Atlases: ui_common, panel_atlas_main (its two frames are named without a folder).
-- names: bg blueBg title hav_flag hav_flag/bg btn btn/btn_red btn/txt_name count_limt_img count_limt_img/bg count_limt_img/comment item_1 item_1/item_name item_1/item_img item_1/item_count item_1/item_count/background item_1/item_count/txt_num item_2 item_2/item_name item_2/item_img item_2/item_count item_2/item_count/background item_2/item_count/txt_num item_3 item_3/item_name item_3/item_img item_3/item_count item_3/item_count/background item_3/item_count/txt_num
local layout = {
  children = {
    { name = "bg", type = "sprite", img = "panel_atlas_main_collect_item_bg.png", scale9 = 1, maxw = 647, maxh = 202, x = -283, y = 0, width = 647, height = 202 },
    { name = "blueBg", type = "sprite", img = "panel_atlas_main_collect_tab_bg_red.png", scale9 = 1, maxw = 305, maxh = 41, x = -283, y = 80, width = 305, height = 41 },
    { name = "title", type = "label", text = "\231\172\172\228\184\128\231\171\160 \230\136\152\232\136\176\229\144\141\231\167\176", size = 20, align = "left", color = 0xFFFFFFFF, x = -270, y = 80, width = 290, height = 40 },
    { name = "hav_flag", type = "node", x = 260, y = -10, children = {
      { name = "bg", type = "sprite", img = "ui_common/ui_common_get.png", x = 0, y = 0, width = 138, height = 113 },
    } },
    { name = "btn", type = "node", x = 260, y = -20, width = 126, height = 52, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/new_common_btn_sure_red.png", img_down = "ui_common/new_common_btn_sure_red.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "\233\162\134  \229\143\150", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -60, y = 0, width = 120, height = 40 },
    } },
    { name = "count_limt_img", type = "node", x = 260, y = -10, width = 122, height = 86, children = {
      { name = "bg", type = "sprite", img = "ui_common/common_tips_red.png", x = 0, y = 0, width = 122, height = 86 },
      { name = "comment", type = "label", text = "\228\184\141\229\143\175\229\133\145\230\141\162", size = 20, align = "center", color = 0xFF3C3CFF, x = -55, y = 0, width = 110, height = 40 },
    } },
    { name = "item_1", type = "node", x = -190, y = -15, width = 150, height = 122.95, children = {
      { name = "item_name", type = "label", text = "\229\165\150\229\138\177\229\165\150\229\138\177", size = 18, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = -65, width = 140, height = 30 },
      { name = "item_img", type = "node", x = 0, y = 0 },
      { name = "item_count", type = "node", x = 30, y = -35, children = {
        { name = "background", type = "sprite", img = "ui_common/vip_shop_red_bg.png", x = 0, y = 0 },
        { name = "txt_num", type = "label", text = "999", size = 18, align = "center", color = 0xFFFFFFFF, x = -40, y = 0, width = 80, height = 30 },
      } },
    } },
    { name = "item_2", type = "node", x = -35, y = -15, width = 150, height = 122.95, children = {
      { name = "item_name", type = "label", text = "\229\165\150\229\138\177\229\165\150\229\138\177", size = 18, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = -65, width = 140, height = 30 },
      { name = "item_img", type = "node", x = 0, y = 0 },
      { name = "item_count", type = "node", x = 30, y = -35, children = {
        { name = "background", type = "sprite", img = "ui_common/vip_shop_red_bg.png", x = 0, y = 0 },
        { name = "txt_num", type = "label", text = "999", size = 18, align = "center", color = 0xFFFFFFFF, x = -40, y = 0, width = 80, height = 30 },
      } },
    } },
    { name = "item_3", type = "node", x = 120, y = -15, width = 150, height = 122.95, children = {
      { name = "item_name", type = "label", text = "\229\165\150\229\138\177\229\165\150\229\138\177", size = 18, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = -65, width = 140, height = 30 },
      { name = "item_img", type = "node", x = 0, y = 0 },
      { name = "item_count", type = "node", x = 30, y = -35, children = {
        { name = "background", type = "sprite", img = "ui_common/vip_shop_red_bg.png", x = 0, y = 0 },
        { name = "txt_num", type = "label", text = "999", size = 18, align = "center", color = 0xFFFFFFFF, x = -40, y = 0, width = 80, height = 30 },
      } },
    } },
  },
}
return layout
