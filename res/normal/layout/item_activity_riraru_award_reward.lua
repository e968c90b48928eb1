-- item_activity_riraru_award_reward: one stage reward of the Riraru event: the stage, three rewards, the claim button and the claimed stamp.
-- List row, 647 x 202, centred. Atlases: panel_atlas_main, ui_common, shop_goods.
-- names: bg blueBg title item_1 item_1/item_name item_1/item_img item_1/item_count item_1/item_count/background item_1/item_count/txt_num item_2 item_2/item_name item_2/item_img item_2/item_count item_2/item_count/background item_2/item_count/txt_num item_3 item_3/item_name item_3/item_img item_3/item_count item_3/item_count/background item_3/item_count/txt_num btn btn/btn_red btn/txt_name hav_flag hav_flag/bg hav_flag/comment
local layout = {
  children = {
    { name = "bg", type = "sprite", img = "panel_atlas_main_collect_item_bg.png", scale9 = 1, maxw = 647, maxh = 202, x = -323.5, y = 0, width = 647, height = 202 },
    { name = "blueBg", type = "sprite", img = "panel_atlas_main_collect_tab_bg_red.png", scale9 = 1, maxw = 305, maxh = 41, x = -323.5, y = 80, width = 305, height = 41 },
    { name = "title", type = "label", text = "\229\190\129\230\156\141\231\172\172\228\184\137\231\171\160\239\188\154\230\159\144\230\159\144\230\159\144\230\159\144\230\159\144\230\159\144\229\143\183", size = 20, align = "left", color = 0xFFFFFFFF, x = -310, y = 80, width = 290, height = 40 },
    { name = "item_1", type = "node", x = -230, y = -15, width = 150, height = 122.95, children = {
      { name = "item_name", type = "label", text = "\229\165\150\229\138\177\229\165\150\229\138\177", size = 18, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = -65, width = 140, height = 30 },
      { name = "item_img", type = "node", x = 0, y = 0 },
      { name = "item_count", type = "node", x = 30, y = -35, children = {
        { name = "background", type = "sprite", img = "shop_goods/vip_shop_red_big_bg.png", x = 0, y = 0 },
        { name = "txt_num", type = "label", text = "9999", size = 18, align = "center", color = 0xFFFFFFFF, x = -40, y = 0, width = 80, height = 30 },
      } },
    } },
    { name = "item_2", type = "node", x = -75, y = -15, width = 150, height = 122.95, children = {
      { name = "item_name", type = "label", text = "\229\165\150\229\138\177\229\165\150\229\138\177", size = 18, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = -65, width = 140, height = 30 },
      { name = "item_img", type = "node", x = 0, y = 0 },
      { name = "item_count", type = "node", x = 30, y = -35, children = {
        { name = "background", type = "sprite", img = "shop_goods/vip_shop_red_big_bg.png", x = 0, y = 0 },
        { name = "txt_num", type = "label", text = "9999", size = 18, align = "center", color = 0xFFFFFFFF, x = -40, y = 0, width = 80, height = 30 },
      } },
    } },
    { name = "item_3", type = "node", x = 80, y = -15, width = 150, height = 122.95, children = {
      { name = "item_name", type = "label", text = "\229\165\150\229\138\177\229\165\150\229\138\177", size = 18, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = -65, width = 140, height = 30 },
      { name = "item_img", type = "node", x = 0, y = 0 },
      { name = "item_count", type = "node", x = 30, y = -35, children = {
        { name = "background", type = "sprite", img = "shop_goods/vip_shop_red_big_bg.png", x = 0, y = 0 },
        { name = "txt_num", type = "label", text = "9999", size = 18, align = "center", color = 0xFFFFFFFF, x = -40, y = 0, width = 80, height = 30 },
      } },
    } },
    { name = "btn", type = "node", x = 230, y = -20, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "\233\162\134  \229\143\150", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
    { name = "hav_flag", type = "node", x = 230, y = -20, children = {
      { name = "bg", type = "sprite", img = "ui_common/common_tips_green.png", x = 0, y = 0 },
      { name = "comment", type = "label", text = "\229\183\178\233\162\134\229\143\150", size = 20, align = "center", color = 0xFFFFFFFF, x = -50, y = 0, width = 100, height = 30 },
    } },
  },
}
return layout
