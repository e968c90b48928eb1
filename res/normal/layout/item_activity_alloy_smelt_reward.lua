-- item_activity_alloy_smelt_reward: one challenge task of the alloy-smelting event: task text, three rewards, progress, claim and shortcut buttons and the claimed mark.
-- List row, 876 x 146. Atlases: panel_activity_cqzj, ui_common, shop_goods.
-- names: bg bg_lingqu txt_lingqu btn_red btn_red/btn_red btn_red/txt_name btn_blue btn_blue/btn_blue btn_blue/txt_name txt_pro item_3 item_3/item_name item_3/item_img item_3/item_count item_3/item_count/background item_3/item_count/txt_num item_2 item_2/item_name item_2/item_img item_2/item_count item_2/item_count/background item_2/item_count/txt_num item_1 item_1/item_name item_1/item_img item_1/item_count item_1/item_count/background item_1/item_count/txt_num txt_title
local layout = {
  children = {
    { name = "bg", type = "sprite", img = "panel_activity_cqzj/panel_activity_cqzj_jl_item_bg.png", x = 0, y = 0, width = 876, height = 146 },
    { name = "bg_lingqu", type = "sprite", img = "ui_common/common_tips_green.png", x = 340, y = -10, width = 122, height = 86 },
    { name = "txt_lingqu", type = "label", text = "\229\183\178\233\162\134\229\143\150", size = 20, align = "center", color = 0x00FF00FF, x = 285, y = -10, width = 110, height = 40 },
    { name = "btn_red", type = "node", x = 340, y = -20, width = 165, height = 52, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "\233\162\134\229\143\150\233\162\134\229\143\150 ", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
    { name = "btn_blue", type = "node", x = 340, y = -20, width = 165, height = 52, children = {
      { name = "btn_blue", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "\229\137\141\229\190\128\229\137\141\229\190\128", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
    { name = "txt_pro", type = "label", text = "\228\184\128\228\184\128/\228\184\128\228\184\128", size = 20, align = "center", color = 0xFFFFFFFF, x = 257.5, y = 30, width = 165, height = 40 },
    { name = "item_3", type = "node", x = 140, y = -10, width = 197, height = 122.95, children = {
      { name = "item_name", type = "label", text = "\229\144\141\231\167\176\229\144\141\231\167\176", size = 18, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = -65, width = 140, height = 30 },
      { name = "item_img", type = "node", x = 0, y = 0 },
      { name = "item_count", type = "node", x = 30, y = -35, children = {
        { name = "background", type = "sprite", img = "shop_goods/vip_shop_red_big_bg.png", x = 0, y = 0 },
        { name = "txt_num", type = "label", text = "99999", size = 18, align = "center", color = 0xFFFFFFFF, x = -40, y = 0, width = 80, height = 30 },
      } },
    } },
    { name = "item_2", type = "node", x = -30, y = -10, width = 197, height = 122.95, children = {
      { name = "item_name", type = "label", text = "\229\144\141\231\167\176\229\144\141\231\167\176", size = 18, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = -65, width = 140, height = 30 },
      { name = "item_img", type = "node", x = 0, y = 0 },
      { name = "item_count", type = "node", x = 30, y = -35, children = {
        { name = "background", type = "sprite", img = "shop_goods/vip_shop_red_big_bg.png", x = 0, y = 0 },
        { name = "txt_num", type = "label", text = "99999", size = 18, align = "center", color = 0xFFFFFFFF, x = -40, y = 0, width = 80, height = 30 },
      } },
    } },
    { name = "item_1", type = "node", x = -200, y = -10, width = 197, height = 122.95, children = {
      { name = "item_name", type = "label", text = "\229\144\141\231\167\176\229\144\141\231\167\176", size = 18, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = -65, width = 140, height = 30 },
      { name = "item_img", type = "node", x = 0, y = 0 },
      { name = "item_count", type = "node", x = 30, y = -35, children = {
        { name = "background", type = "sprite", img = "shop_goods/vip_shop_red_big_bg.png", x = 0, y = 0 },
        { name = "txt_num", type = "label", text = "99999", size = 18, align = "center", color = 0xFFFFFFFF, x = -40, y = 0, width = 80, height = 30 },
      } },
    } },
    { name = "txt_title", type = "label", text = "\230\180\187\229\138\168\230\156\159\233\151\180\230\140\145\230\136\152\231\178\190\232\139\177\230\136\152\229\189\185\232\131\156\229\136\169200\230\172\161", size = 20, align = "left", color = 0xFFFFFFFF, x = -420, y = 55, width = 420, height = 40 },
  },
}
return layout
