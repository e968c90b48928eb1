-- GuildBattlePVP_quanfu_item: one match of the guild tournament's knockout bracket: the two guilds, their cards and support buttons.
-- List row, 858 x 148. Atlases: panel_guildbattlepvp_32, ui_common. The right side stands first.
-- names: bg txt_2 txt_1 item_2 item_2/bg item_2/img item_2/flag_2 item_2/flag_2/bg item_2/flag_2/name item_2/flag_1 item_2/flag_1/bg item_2/flag_1/name item_2/zhichi_bg item_2/txt_zhichi_comment item_2/zhichi_bg2 item_2/txt_zhichi item_1 item_1/bg item_1/img item_1/flag_2 item_1/flag_2/bg item_1/flag_2/name item_1/flag_1 item_1/flag_1/bg item_1/flag_1/name item_1/zhichi_bg item_1/txt_zhichi_comment item_1/zhichi_bg2 item_1/txt_zhichi btn_2 btn_2/btn btn_2/txt_name btn_1 btn_1/btn btn_1/txt_name
local layout = {
  children = {
    { name = "bg", type = "sprite", img = "panel_guildbattlepvp_32/panel_guildbattlepvp_quanfu_bg.png", x = 0, y = 0, width = 858, height = 148 },
    { name = "bg", type = "sprite", img = "panel_guildbattlepvp_32/panel_guildbattlepvp_quanfu_vs.png", x = 0, y = 0, width = 108, height = 74 },
    { name = "txt_2", type = "label", text = "[123]\228\184\128\228\186\140\228\184\137\229\155\155\228\186\148\229\133\173\228\184\131\229\133\171 ", size = 20, align = "right", color = 0xFFFFFFFF, x = -320, y = 30, width = 260, height = 40 },
    { name = "txt_1", type = "label", text = "[123]\228\184\128\228\186\140\228\184\137\229\155\155\228\186\148\229\133\173\228\184\131\229\133\171 ", size = 20, align = "left", color = 0xFFFFFFFF, x = 60, y = 30, width = 260, height = 40 },
    { name = "item_2", type = "node", x = 340, y = 0, width = 162, height = 111, children = {
      { name = "bg", type = "sprite", img = "panel_guildbattlepvp_32/panel_guildbattlepvp_32_small_bg.png", x = 0, y = 0, width = 96, height = 107 },
      { name = "img", type = "node", x = 0, y = 0 },
      { name = "flag_2", type = "node", x = 0, y = -30, children = {
        { name = "bg", type = "sprite", img = "ui_common/common_tips_green.png", x = 0, y = 0 },
        { name = "name", type = "label", text = "XX", size = 20, align = "center", color = 0x00FF00FF, x = -40, y = 0, width = 80, height = 40 },
      } },
      { name = "flag_1", type = "node", x = 0, y = -30, children = {
        { name = "bg", type = "sprite", img = "ui_common/common_tips_red.png", x = 0, y = 0 },
        { name = "name", type = "label", text = "XX", size = 20, align = "center", color = 0xFF3C3CFF, x = -40, y = 0, width = 80, height = 40 },
      } },
      { name = "zhichi_bg", type = "sprite", img = "panel_guildbattlepvp_32/panel_guildbattlepvp_32_4_zhichi.png", x = 0, y = -45 },
      { name = "txt_zhichi_comment", type = "label", text = "123456", size = 18, align = "center", color = 0xFFFFFFFF, x = -50, y = -45, width = 100, height = 40 },
      { name = "zhichi_bg2", type = "sprite", img = "panel_guildbattlepvp_32/panel_guildbattlepvp_32_4_zhichi_bg.png", x = 0, y = -70 },
      { name = "txt_zhichi", type = "label", text = "\230\148\175\230\140\129\230\149\176", size = 18, align = "center", color = 0xFFFFFFFF, x = -50, y = -70, width = 100, height = 40 },
    } },
    { name = "item_1", type = "node", x = -340, y = 0, width = 162, height = 111, children = {
      { name = "bg", type = "sprite", img = "panel_guildbattlepvp_32/panel_guildbattlepvp_32_small_bg.png", x = 0, y = 0, width = 96, height = 107 },
      { name = "img", type = "node", x = 0, y = 0 },
      { name = "flag_2", type = "node", x = 0, y = -30, children = {
        { name = "bg", type = "sprite", img = "ui_common/common_tips_green.png", x = 0, y = 0 },
        { name = "name", type = "label", text = "XX", size = 20, align = "center", color = 0x00FF00FF, x = -40, y = 0, width = 80, height = 40 },
      } },
      { name = "flag_1", type = "node", x = 0, y = -30, children = {
        { name = "bg", type = "sprite", img = "ui_common/common_tips_red.png", x = 0, y = 0 },
        { name = "name", type = "label", text = "XX", size = 20, align = "center", color = 0xFF3C3CFF, x = -40, y = 0, width = 80, height = 40 },
      } },
      { name = "zhichi_bg", type = "sprite", img = "panel_guildbattlepvp_32/panel_guildbattlepvp_32_4_zhichi.png", x = 0, y = -45 },
      { name = "txt_zhichi_comment", type = "label", text = "123456", size = 18, align = "center", color = 0xFFFFFFFF, x = -50, y = -45, width = 100, height = 40 },
      { name = "zhichi_bg2", type = "sprite", img = "panel_guildbattlepvp_32/panel_guildbattlepvp_32_4_zhichi_bg.png", x = 0, y = -70 },
      { name = "txt_zhichi", type = "label", text = "\230\148\175\230\140\129\230\149\176", size = 18, align = "center", color = 0xFFFFFFFF, x = -50, y = -70, width = 100, height = 40 },
    } },
    { name = "btn_2", type = "node", x = 200, y = -35, children = {
      { name = "btn", type = "btn", img_normal = "panel_guildbattlepvp_32/panel_guildbattlepvp_32_support.png", img_down = "panel_guildbattlepvp_32/panel_guildbattlepvp_32_support_ac.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "\230\148\175\230\140\129", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
    { name = "btn_1", type = "node", x = -200, y = -35, children = {
      { name = "btn", type = "btn", img_normal = "panel_guildbattlepvp_32/panel_guildbattlepvp_32_support.png", img_down = "panel_guildbattlepvp_32/panel_guildbattlepvp_32_support_ac.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "\230\148\175\230\140\129", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
  },
}
return layout
