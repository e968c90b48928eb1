-- activity_xfhd_item: one tier of the spending-rebate event: one reward, a claim button and a claimed stamp.
-- List row, 495 x 166. Atlases: panel_activity_xfhd, panel_activity_czhd, ui_common.
-- names: bg title item item/item_name item/item_img item/item_count item/item_count/background item/item_count/txt_num btn_lingqu btn_lingqu/btn_red btn_lingqu/txt_name hav_flag hav_flag/bg hav_flag/comment
local layout = {
  children = {
    { name = "bg", type = "sprite", img = "panel_activity_xfhd/panel_activity_xfhd_item_bg.png", x = 0, y = 0, width = 495, height = 166 },
    { name = "title", type = "node", x = -230, y = 60 },
    { name = "item", type = "node", x = -100, y = -10, width = 246.95, height = 124.6, children = {
      { name = "item_name", type = "label", text = "\229\144\141\231\167\176\229\144\141\231\167\176", size = 18, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -123.47, y = -65, width = 246.95, height = 30 },
      { name = "item_img", type = "node", x = 0, y = 0 },
      { name = "item_count", type = "node", x = 30, y = -35, children = {
        { name = "background", type = "sprite", img = "panel_activity_czhd/shop_goods/vip_shop_red_bg.png", x = 0, y = 0 },
        { name = "txt_num", type = "label", text = "999", size = 18, align = "center", color = 0xFFFFFFFF, x = -40, y = 0, width = 80, height = 30 },
      } },
    } },
    { name = "btn_lingqu", type = "node", x = 150, y = -20, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_join.png", img_down = "ui_common/common_btn_join.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "\233\162\134\229\143\150", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
    { name = "hav_flag", type = "node", x = 150, y = -20, children = {
      { name = "bg", type = "sprite", img = "ui_common/common_tips_green.png", x = 0, y = 0 },
      { name = "comment", type = "label", text = "\229\183\178\233\162\134\229\143\150", size = 20, align = "center", color = 0xFFFFFFFF, x = -50, y = 0, width = 100, height = 30 },
    } },
  },
}
return layout
