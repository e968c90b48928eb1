-- ui_main: the home-port screen (BaseUI): player display and resources at the top left,
-- recharge and side buttons at the top right, shop, adviser and chat at the bottom left,
-- feature buttons and the drawer at the bottom right, activity bars, report icons and the cursor.
-- The corner groups have no size: setUIFromFreeSizeWindow puts their origins at the screen corners.
-- The marquee strip huadong lies below the server clock, left of the recharge button at every width
-- (the screen holds it in a clip of its box, where the broadcasts cross it).
-- The tutorial finds controls by these names; keep them.
-- Its arrows stand 40 px above the buttons of the bottom right it points at (the fleet, the campaign, the events):
-- no button stands there, or the arrow reads as pointing at that one instead.
-- The side-icon row packs its shown icons into the places of btn_limt_active, btn_kf_active, btn_pacific,
-- btn_global_pacific, btn_guildBattle and btn_zaixian, in this order; the cross-server bar is centred on its
-- toggle, so the toggle's places (the second, or the third beside the online gift) stand far enough right
-- that the bar's seven columns lie inside the window, left of the side buttons.
-- names: topLeft topLeft/headImg topLeft/zhenying topLeft/txt_userName topLeft/txt_user_lvl topLeft/txt_fighting_capacity topLeft/btn_vip topLeft/btn_vip/btn_vip topLeft/btn_vip/vip_img topLeft/btn_vip/txt_name topLeft/btn_vip/txt_level topLeft/btn_junxian topLeft/btn_junxian/btn_vip topLeft/btn_junxian/vip_img topLeft/btn_junxian/txt_name topLeft/military topLeft/trans topLeft/oil_btn topLeft/txt_oil topLeft/gold_btn topLeft/txt_gold topLeft/gem_btn topLeft/txt_gem topLeft/txt_servertime topLeft/richang_btn topLeft/richang_btn/btn topLeft/richang_btn/name topLeft/richang_btn/flag topLeft/richang_btn/xin topLeft/huadong topLeft/btn_limt_active topLeft/btn_limt_active/btn topLeft/btn_limt_active/name topLeft/btn_limt_active/flag topLeft/btn_limt_active/img topLeft/btn_kf_active topLeft/btn_kf_active/btn topLeft/btn_kf_active/name topLeft/btn_kf_active/flag topLeft/btn_kf_active/img topLeft/btn_pacific topLeft/btn_pacific/btn topLeft/btn_pacific/name topLeft/btn_pacific/flag topLeft/btn_global_pacific topLeft/btn_global_pacific/btn topLeft/btn_global_pacific/name topLeft/btn_global_pacific/flag topLeft/btn_guildBattle topLeft/btn_guildBattle/btn topLeft/btn_guildBattle/name topLeft/btn_guildBattle/flag topLeft/btn_zaixian topLeft/btn_zaixian/btn topLeft/btn_zaixian/name topLeft/btn_zaixian/flag topLeft/btn_zaixian/effect topLeft/btn_zaixian/timeLast topLeft/btn_sc topLeft/btn_sc/btn topLeft/btn_sc/txt_name topLeft/list_bg topLeft/list_bg2 topLeft/list_bg3 topLeft/list_bg5 topLeft/list_bg4 topLeft/list_bg6 topRight topRight/txt_pay topRight/btn_pay topRight/btn_month topRight/btn_month/btn topRight/btn_month/txt_name topRight/btn_month/flag topRight/btn_award_center topRight/btn_award_center/btn topRight/btn_award_center/name topRight/btn_guanwang topRight/btn_guanwang/btn topRight/btn_guanwang/name topRight/btn_guanzhu topRight/btn_guanzhu/btn topRight/btn_guanzhu/name topRight/btn_rushhour topRight/btn_rushhour/btn topRight/btn_rushhour/name bottomLeft bottomLeft/btn_shop bottomLeft/btn_shop/btn_shop bottomLeft/btn_shop/txt_name bottomLeft/btn_adviser bottomLeft/btn_adviser/btn_adviser bottomLeft/btn_adviser/txt_name bottomLeft/btn_gongshi bottomLeft/btn_gongshi/btn_enterGS bottomLeft/btn_assault bottomLeft/btn_assault/btn_adviser bottomLeft/btn_assault/txt_name bottomLeft/shop_flag bottomLeft/adviser_flag bottomLeft/assault_flag bottomLeft/chatNode bottomLeft/chat_flag bottomRight bottomRight/btn_campaign bottomRight/btn_campaign/btn_campaign bottomRight/btn_campaign/txt_name bottomRight/btn_marine bottomRight/btn_marine/btn_marine bottomRight/btn_marine/txt_name bottomRight/btn_science bottomRight/btn_science/btn_science bottomRight/btn_science/txt_name bottomRight/btn_paper bottomRight/btn_paper/btn_warehouse bottomRight/btn_paper/txt_name bottomRight/bag_btn bottomRight/bag_btn/btn_paper bottomRight/bag_btn/txt_name bottomRight/btn_ship bottomRight/btn_ship/btn bottomRight/btn_ship/btn_name bottomRight/btn_challenge bottomRight/btn_challenge/btn bottomRight/btn_challenge/btn_name bottomRight/btn_huodong bottomRight/btn_huodong/btn bottomRight/btn_huodong/name bottomRight/config_btn bottomRight/config_btn/btn bottomRight/config_btn/name bottomRight/hav_flag_1 bottomRight/hav_flag_2 bottomRight/hav_flag_3 bottomRight/hav_flag_4 bottomRight/hav_flag_5 bottomRight/hav_flag_6 bottomRight/hav_flag_7 bottomRight/hav_flag_8 bottomRight/sys_btn bottomRight/sys_btn/open_btn bottomRight/sys_btn/open_btn/img bottomRight/sys_btn/open_btn/img_2 bottomRight/sys_btn/open_btn/btn bottomRight/sys_btn/friends_btn bottomRight/sys_btn/friends_btn/btn bottomRight/sys_btn/friends_btn/name bottomRight/sys_btn/tj_btn bottomRight/sys_btn/tj_btn/atlen bottomRight/sys_btn/tj_btn/comment bottomRight/sys_btn/btn_dec bottomRight/sys_btn/btn_dec/btn bottomRight/sys_btn/btn_dec/txt bottomRight/sys_btn/jg_btn bottomRight/sys_btn/jg_btn/btn bottomRight/sys_btn/jg_btn/name bottomRight/sys_btn/hav_flag_3 bottomRight/sys_btn/hav_flag_7 bottomRight/sys_btn/hav_flag_8 bottomRight/sys_btn/hav_flag_9 bottomRight/sys_btn/hav_flag_11 bottomRight/gongneng_btn bottomRight/gongneng_btn/mail_btn bottomRight/gongneng_btn/mail_btn/btn bottomRight/gongneng_btn/mail_btn/name bottomRight/gongneng_btn/paihang_btn bottomRight/gongneng_btn/paihang_btn/btn bottomRight/gongneng_btn/paihang_btn/name bottomRight/gongneng_btn/gl_btn bottomRight/gongneng_btn/gl_btn/btn bottomRight/gongneng_btn/gl_btn/txt_name bottomRight/gongneng_btn/hav_flag_2 bottomRight/gongneng_btn/hav_flag_4 zb_node cursor menu menu/buttonsL menu/buttonsL/bg menu/buttonsL/btn_1 menu/buttonsL/label1 menu/buttonsL/btn_2 menu/buttonsL/label2 menu/buttonsL/btn_3 menu/buttonsL/label3 menu/buttonsL/redpot menu/arrorL menu/buttonsR menu/buttonsR/bg menu/buttonsR/btn_1 menu/buttonsR/label1 menu/buttonsR/btn_2 menu/buttonsR/label2 menu/buttonsR/btn_3 menu/buttonsR/label3 menu/buttonsR/redpot menu/arrorR redpot redpot/left redpot/right
local layout = {
  children = {
    { name = "topLeft", type = "node", x = 0, y = 0, children = {
      { name = "player_bg", type = "sprite", img = "ui_main/ui_main_player_bg.png", width = 420, height = 110, x = 210, y = -55 },
      { name = "headImg", type = "node", x = 55, y = -55 },
      { name = "zhenying", type = "sprite", img = "ui_main/Justice-insets.png", x = 100, y = -25 },
      { name = "txt_userName", type = "label", text = "Captain", size = 20, align = "left", color = 0xFFFFFFFF, shadow = 1, width = 180, height = 26, x = 115, y = -28 },
      { name = "txt_user_lvl", type = "label", text = "1", size = 18, align = "center", color = 0xFFFFFFFF, shadow = 1, width = 60, height = 24, x = 20, y = -100 },
      { name = "txt_fighting_capacity", type = "label", text = "Power 0", size = 18, align = "left", color = 0xFFFFFFFF, shadow = 1, width = 200, height = 24, x = 115, y = -58 },
      { name = "btn_vip", type = "node", x = 300, y = -28, children = {
        { name = "btn_vip", type = "btn", img_normal = "ui_main/ui_main_vip_btn.png", img_down = "ui_main/ui_main_vip_btn_press.png", x = 0, y = 0 },
        { name = "vip_img", type = "node", x = -20, y = 0 },
        { name = "txt_name", type = "label", text = "VIP", size = 18, align = "center", color = 0xFFFFFFFF, shadow = 1, width = 80, height = 24, x = -40, y = 0 },
        { name = "txt_level", type = "label", text = "0", size = 18, align = "center", color = 0xFFFFFFFF, shadow = 1, width = 40, height = 24, x = 0, y = 0 },
      } },
      { name = "btn_junxian", type = "node", x = 370, y = -28, children = {
        { name = "btn_vip", type = "btn", img_normal = "ui_main/ui_main_rank_btn.png", img_down = "ui_main/ui_main_rank_btn_press.png", x = 0, y = 0 },
        { name = "vip_img", type = "node", x = 20, y = 20 },
        { name = "txt_name", type = "node", x = 0, y = -30 },
      } },
      { name = "military", type = "node", x = 370, y = -28 },
      { name = "trans", type = "sprite", img = "ui_main/transparent.png", width = 60, height = 60, x = 370, y = -28 },
      { name = "res_bg", type = "sprite", img = "ui_main/ui_main_res_bg.png", width = 400, height = 34, x = 300, y = -92 },
      { name = "oil_btn", type = "btn", img_normal = "ui_main/ui_main_oil_icon.png", img_down = "ui_main/ui_main_oil_icon_press.png", x = 130, y = -92 },
      { name = "txt_oil", type = "label", text = "0/0", size = 18, align = "left", color = 0xFFFFFFFF, shadow = 1, width = 100, height = 24, x = 150, y = -92 },
      { name = "gold_btn", type = "btn", img_normal = "ui_main/ui_main_gold_icon.png", img_down = "ui_main/ui_main_gold_icon_press.png", x = 260, y = -92 },
      { name = "txt_gold", type = "label", text = "0", size = 18, align = "left", color = 0xFFFFFFFF, shadow = 1, width = 90, height = 24, x = 280, y = -92 },
      { name = "gem_btn", type = "btn", img_normal = "ui_main/ui_main_gem_icon.png", img_down = "ui_main/ui_main_gem_icon_press.png", x = 380, y = -92 },
      { name = "txt_gem", type = "label", text = "0", size = 18, align = "left", color = 0xFFFFFFFF, shadow = 1, width = 90, height = 24, x = 400, y = -92 },
      { name = "txt_servertime", type = "label", text = "1970-01-01 00:00:00", size = 16, align = "left", color = 0xFFFFFFFF, shadow = 1, width = 240, height = 22, x = 430, y = -24 },
      { name = "richang_btn", type = "node", x = 50, y = -148, children = {
        { name = "btn", type = "btn", img_normal = "ui_main/ui_main_richang.png", img_down = "ui_main/ui_main_richang_press.png", x = 0, y = 0 },
        { name = "name", type = "label", text = "Daily", size = 16, align = "center", color = 0xFFFFFFFF, shadow = 1, width = 100, height = 20, x = -50, y = -42 },
        { name = "flag", type = "sprite", img = "ui_main/ui_main_red_pot.png", x = 24, y = 24 },
        { name = "xin", type = "sprite", img = "ui_main/ui_main_new.png", x = -24, y = 24 },
      } },
      { name = "huadong", type = "node", width = 240, height = 30, x = 515, y = -72 },
      { name = "btn_limt_active", type = "node", x = 130, y = -148, children = {
        { name = "btn", type = "btn", img_normal = "ui_main/ui_main_limt_active.png", img_down = "ui_main/ui_main_limt_active_press.png", x = 0, y = 0 },
        { name = "name", type = "label", text = "", size = 16, align = "center", color = 0xFFFFFFFF, shadow = 1, width = 120, height = 20, x = -60, y = -42 },
        { name = "flag", type = "sprite", img = "ui_main/ui_main_red_pot.png", x = 24, y = 24 },
        { name = "img", type = "sprite", img = "ui_main/ui_main_open_marker.png", x = 0, y = -24 },
      } },
      { name = "btn_kf_active", type = "node", x = 470, y = -148, children = {
        { name = "btn", type = "btn", img_normal = "ui_main/ui_main_kf_active.png", img_down = "ui_main/ui_main_kf_active_press.png", x = 0, y = 0 },
        { name = "name", type = "label", text = "", size = 16, align = "center", color = 0xFFFFFFFF, shadow = 1, width = 120, height = 20, x = -60, y = -42 },
        { name = "flag", type = "sprite", img = "ui_main/ui_main_red_pot.png", x = 24, y = 24 },
        { name = "img", type = "sprite", img = "ui_main/ui_main_open_marker.png", x = 0, y = -24 },
      } },
      { name = "btn_pacific", type = "node", x = 580, y = -148, children = {
        { name = "btn", type = "btn", img_normal = "ui_main/ui_main_pacific.png", img_down = "ui_main/ui_main_pacific_press.png", x = 0, y = 0 },
        { name = "name", type = "label", text = "", size = 16, align = "center", color = 0xFFFFFFFF, shadow = 1, width = 120, height = 20, x = -60, y = -42 },
        { name = "flag", type = "sprite", img = "ui_main/ui_main_red_pot.png", x = 24, y = 24 },
      } },
      { name = "btn_global_pacific", type = "node", x = 690, y = -148, children = {
        { name = "btn", type = "btn", img_normal = "ui_main/ui_main_global_pacific.png", img_down = "ui_main/ui_main_global_pacific_press.png", x = 0, y = 0 },
        { name = "name", type = "label", text = "", size = 16, align = "center", color = 0xFFFFFFFF, shadow = 1, width = 120, height = 20, x = -60, y = -42 },
        { name = "flag", type = "sprite", img = "ui_main/ui_main_red_pot.png", x = 24, y = 24 },
      } },
      { name = "btn_guildBattle", type = "node", x = 800, y = -148, children = {
        { name = "btn", type = "btn", img_normal = "ui_main/ui_main_guildbattle.png", img_down = "ui_main/ui_main_guildbattle_press.png", x = 0, y = 0 },
        { name = "name", type = "label", text = "", size = 16, align = "center", color = 0xFFFFFFFF, shadow = 1, width = 120, height = 20, x = -60, y = -42 },
        { name = "flag", type = "sprite", img = "ui_main/ui_main_red_pot.png", x = 24, y = 24 },
      } },
      { name = "btn_zaixian", type = "node", x = 910, y = -148, children = {
        { name = "btn", type = "btn", img_normal = "ui_main/ui_main_zaixian.png", img_down = "ui_main/ui_main_zaixian_press.png", x = 0, y = 0 },
        { name = "name", type = "label", text = "", size = 16, align = "center", color = 0xFFFFFFFF, shadow = 1, width = 120, height = 20, x = -60, y = -42 },
        { name = "flag", type = "sprite", img = "ui_main/ui_main_red_pot.png", x = 24, y = 24 },
        { name = "effect", type = "node", x = 0, y = 0 },
        { name = "timeLast", type = "label", text = "00:00:00", size = 14, align = "center", color = 0xFFFFFFFF, shadow = 1, width = 60, height = 18, x = -30, y = -18 },
      } },
      { name = "btn_sc", type = "node", x = 50, y = -260, children = {
        { name = "btn", type = "btn", img_normal = "ui_main/ui_main_sc.png", img_down = "ui_main/ui_main_sc_press.png", x = 0, y = 0 },
        { name = "txt_name", type = "label", text = "Recharge gift", size = 16, align = "center", color = 0xFFFFFFFF, shadow = 1, fit = 1, width = 100, height = 22, x = -50, y = -40 },
      } },
      { name = "list_bg", type = "sprite", img = "ui_main/ui_main_list_bg.png", width = 735, height = 85, x = 130, y = -260 },
      { name = "list_bg2", type = "sprite", img = "ui_main/ui_main_list_bg.png", width = 735, height = 85, x = 130, y = -345 },
      { name = "list_bg3", type = "sprite", img = "ui_main/ui_main_list_bg.png", width = 735, height = 85, x = 130, y = -430 },
      { name = "list_bg5", type = "sprite", img = "ui_main/ui_main_list_bg.png", width = 735, height = 85, x = 130, y = -515 },
      { name = "list_bg4", type = "sprite", img = "ui_main/ui_main_list_bg.png", width = 910, height = 93, x = 470, y = -260 },
      { name = "list_bg6", type = "sprite", img = "ui_main/ui_main_list_bg.png", width = 910, height = 93, x = 470, y = -353 },
    } },
    { name = "topRight", type = "node", x = 0, y = 0, children = {
      { name = "btn_pay", type = "btn", img_normal = "ui_main/ui_main_pay.png", img_down = "ui_main/ui_main_pay_press.png", x = -150, y = -40 },
      { name = "txt_pay", type = "label", text = "Recharge", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, width = 100, height = 24, x = -200, y = -40 },
      { name = "btn_month", type = "node", x = -60, y = -110, children = {
        { name = "btn", type = "btn", img_normal = "ui_main/ui_main_side_btn.png", img_down = "ui_main/ui_main_side_btn_press.png", x = 0, y = 0 },
        { name = "txt_name", type = "label", text = "", size = 14, align = "center", color = 0xFFFFFFFF, shadow = 1, width = 100, height = 18, x = -50, y = -24 },
        { name = "flag", type = "sprite", img = "ui_main/ui_main_red_pot.png", x = 28, y = 28 },
      } },
      { name = "btn_award_center", type = "node", x = -60, y = -205, children = {
        { name = "btn", type = "btn", img_normal = "ui_main/ui_main_side_btn.png", img_down = "ui_main/ui_main_side_btn_press.png", x = 0, y = 0 },
        { name = "name", type = "label", text = "", size = 14, align = "center", color = 0xFFFFFFFF, shadow = 1, width = 100, height = 18, x = -50, y = -24 },
      } },
      { name = "btn_guanwang", type = "node", x = -60, y = -395, children = {
        { name = "btn", type = "btn", img_normal = "ui_main/ui_main_side_btn.png", img_down = "ui_main/ui_main_side_btn_press.png", x = 0, y = 0 },
        { name = "name", type = "label", text = "", size = 14, align = "center", color = 0xFFFFFFFF, shadow = 1, width = 100, height = 18, x = -50, y = -24 },
      } },
      { name = "btn_guanzhu", type = "node", x = -60, y = -300, children = {
        { name = "btn", type = "btn", img_normal = "ui_main/ui_main_side_btn.png", img_down = "ui_main/ui_main_side_btn_press.png", x = 0, y = 0 },
        { name = "name", type = "label", text = "", size = 14, align = "center", color = 0xFFFFFFFF, shadow = 1, width = 100, height = 18, x = -50, y = -24 },
      } },
      { name = "btn_rushhour", type = "node", x = -60, y = -490, children = {
        { name = "btn", type = "btn", img_normal = "ui_main/ui_main_side_btn.png", img_down = "ui_main/ui_main_side_btn_press.png", x = 0, y = 0 },
        { name = "name", type = "label", text = "", size = 14, align = "center", color = 0xFFFFFFFF, shadow = 1, width = 100, height = 18, x = -50, y = -24 },
      } },
    } },
    { name = "bottomLeft", type = "node", x = 0, y = 0, children = {
      { name = "btn_shop", type = "node", x = 50, y = 60, children = {
        { name = "btn_shop", type = "btn", img_normal = "ui_main/ui_main_shop.png", img_down = "ui_main/ui_main_shop_press.png", x = 0, y = 0 },
        { name = "txt_name", type = "label", text = "Shop", size = 16, align = "center", color = 0xFFFFFFFF, shadow = 1, width = 120, height = 22, x = -60, y = -40 },
      } },
      { name = "btn_adviser", type = "node", x = 140, y = 60, children = {
        { name = "btn_adviser", type = "btn", img_normal = "ui_main/ui_main_adviser.png", img_down = "ui_main/ui_main_adviser_press.png", x = 0, y = 0 },
        { name = "txt_name", type = "label", text = "Adviser", size = 16, align = "center", color = 0xFFFFFFFF, shadow = 1, width = 120, height = 22, x = -60, y = -40 },
      } },
      { name = "btn_gongshi", type = "node", x = 230, y = 60, children = {
        { name = "btn_enterGS", type = "btn", img_normal = "ui_main/ui_main_gongshi.png", img_down = "ui_main/ui_main_gongshi_press.png", x = 0, y = 0 },
      } },
      { name = "btn_assault", type = "node", x = 230, y = 60, children = {
        { name = "btn_adviser", type = "btn", img_normal = "ui_main/ui_main_assault.png", img_down = "ui_main/ui_main_assault_press.png", x = 0, y = 0 },
        { name = "txt_name", type = "label", text = "Assault", size = 16, align = "center", color = 0xFFFFFFFF, shadow = 1, width = 120, height = 22, x = -60, y = -34 },
      } },
      { name = "shop_flag", type = "sprite", img = "ui_main/ui_main_red_pot.png", x = 75, y = 85 },
      { name = "adviser_flag", type = "sprite", img = "ui_main/ui_main_red_pot.png", x = 165, y = 85 },
      { name = "assault_flag", type = "sprite", img = "ui_main/ui_main_red_pot.png", x = 255, y = 85 },
      { name = "chatNode", type = "node", width = 420, height = 50, x = 10, y = 122 },
      { name = "chat_flag", type = "sprite", img = "ui_main/ui_main_red_pot.png", x = 14, y = 206 },
    } },
    { name = "bottomRight", type = "node", x = 0, y = 0, children = {
      { name = "btn_campaign", type = "node", x = -60, y = 55, children = {
        { name = "btn_campaign", type = "btn", img_normal = "ui_main/ui_main_btn_campaign.png", img_down = "ui_main/ui_main_btn_campaign_press.png", x = 0, y = 0 },
        { name = "txt_name", type = "label", text = "Campaign", size = 16, align = "center", color = 0xFFFFFFFF, shadow = 1, width = 120, height = 22, x = -60, y = -40 },
      } },
      { name = "btn_marine", type = "node", x = -150, y = 55, children = {
        { name = "btn_marine", type = "btn", img_normal = "ui_main/ui_main_btn_fleet.png", img_down = "ui_main/ui_main_btn_fleet_press.png", x = 0, y = 0 },
        { name = "txt_name", type = "label", text = "Fleet", size = 16, align = "center", color = 0xFFFFFFFF, shadow = 1, width = 120, height = 22, x = -60, y = -40 },
      } },
      { name = "btn_science", type = "node", x = -240, y = 55, children = {
        { name = "btn_science", type = "btn", img_normal = "ui_main/ui_main_btn_parts.png", img_down = "ui_main/ui_main_btn_parts_press.png", x = 0, y = 0 },
        { name = "txt_name", type = "label", text = "Parts", size = 16, align = "center", color = 0xFFFFFFFF, shadow = 1, width = 120, height = 22, x = -60, y = -40 },
      } },
      { name = "btn_paper", type = "node", x = -330, y = 55, children = {
        { name = "btn_warehouse", type = "btn", img_normal = "ui_main/ui_main_btn_bag.png", img_down = "ui_main/ui_main_btn_bag_press.png", x = 0, y = 0 },
        { name = "txt_name", type = "label", text = "Bag", size = 16, align = "center", color = 0xFFFFFFFF, shadow = 1, width = 120, height = 22, x = -60, y = -40 },
      } },
      { name = "bag_btn", type = "node", x = -420, y = 55, children = {
        { name = "btn_paper", type = "btn", img_normal = "ui_main/ui_main_btn_exchange.png", img_down = "ui_main/ui_main_btn_exchange_press.png", x = 0, y = 0 },
        { name = "txt_name", type = "label", text = "Exchange", size = 16, align = "center", color = 0xFFFFFFFF, shadow = 1, width = 120, height = 22, x = -60, y = -40 },
      } },
      { name = "btn_ship", type = "node", x = -510, y = 55, children = {
        { name = "btn", type = "btn", img_normal = "ui_main/ui_main_btn_arena.png", img_down = "ui_main/ui_main_btn_arena_press.png", x = 0, y = 0 },
        { name = "btn_name", type = "label", text = "PvP", size = 16, align = "center", color = 0xFFFFFFFF, shadow = 1, width = 120, height = 22, x = -60, y = -40 },
      } },
      { name = "btn_challenge", type = "node", x = -600, y = 55, children = {
        { name = "btn", type = "btn", img_normal = "ui_main/ui_main_btn_challenge.png", img_down = "ui_main/ui_main_btn_challenge_press.png", x = 0, y = 0 },
        { name = "btn_name", type = "label", text = "PvE", size = 16, align = "center", color = 0xFFFFFFFF, shadow = 1, width = 120, height = 22, x = -60, y = -40 },
      } },
      { name = "btn_huodong", type = "node", x = -240, y = 145, children = {
        { name = "btn", type = "btn", img_normal = "ui_main/ui_main_btn_events.png", img_down = "ui_main/ui_main_btn_events_press.png", x = 0, y = 0 },
        { name = "name", type = "label", text = "Events", size = 16, align = "center", color = 0xFFFFFFFF, shadow = 1, width = 120, height = 22, x = -60, y = -40 },
      } },
      { name = "config_btn", type = "node", x = -330, y = 145, children = {
        { name = "btn", type = "btn", img_normal = "ui_main/ui_main_btn_settings.png", img_down = "ui_main/ui_main_btn_settings_press.png", x = 0, y = 0 },
        { name = "name", type = "label", text = "Settings", size = 16, align = "center", color = 0xFFFFFFFF, shadow = 1, width = 120, height = 22, x = -60, y = -40 },
      } },
      { name = "hav_flag_1", type = "sprite", img = "ui_main/ui_main_red_pot.png", x = -215, y = 170 },
      { name = "hav_flag_2", type = "sprite", img = "ui_main/ui_main_red_pot.png", x = -305, y = 80 },
      { name = "hav_flag_3", type = "sprite", img = "ui_main/ui_main_red_pot.png", x = -215, y = 80 },
      { name = "hav_flag_4", type = "sprite", img = "ui_main/ui_main_red_pot.png", x = -125, y = 80 },
      { name = "hav_flag_5", type = "sprite", img = "ui_main/ui_main_red_pot.png", x = -575, y = 80 },
      { name = "hav_flag_6", type = "sprite", img = "ui_main/ui_main_red_pot.png", x = -485, y = 80 },
      { name = "hav_flag_7", type = "sprite", img = "ui_main/ui_main_red_pot.png", x = -395, y = 80 },
      { name = "hav_flag_8", type = "sprite", img = "ui_main/ui_main_red_pot.png", x = -35, y = 80 },
      { name = "sys_btn", type = "node", x = 0, y = 0, children = {
        { name = "open_btn", type = "node", x = -60, y = 235, children = {
          { name = "img", type = "sprite", img = "ui_main/ui_main_drawer_closed.png", x = 0, y = 0 },
          { name = "img_2", type = "sprite", img = "ui_main/ui_main_drawer_open.png", x = 0, y = 0 },
          { name = "btn", type = "btn", img_normal = "ui_main/ui_main_drawer_btn.png", img_down = "ui_main/ui_main_drawer_btn_press.png", x = 0, y = 0 },
        } },
        { name = "friends_btn", type = "node", x = -150, y = 235, children = {
          { name = "btn", type = "btn", img_normal = "ui_main/ui_main_friends.png", img_down = "ui_main/ui_main_friends_press.png", x = 0, y = 0 },
          { name = "name", type = "label", text = "Friends", size = 16, align = "center", color = 0xFFFFFFFF, shadow = 1, width = 120, height = 22, x = -60, y = -40 },
        } },
        { name = "tj_btn", type = "node", x = -240, y = 235, children = {
          { name = "atlen", type = "btn", img_normal = "ui_main/ui_main_tujian.png", img_down = "ui_main/ui_main_tujian_press.png", x = 0, y = 0 },
          { name = "comment", type = "label", text = "Atlas", size = 16, align = "center", color = 0xFFFFFFFF, shadow = 1, width = 120, height = 22, x = -60, y = -40 },
        } },
        { name = "btn_dec", type = "node", x = -330, y = 235, children = {
          { name = "btn", type = "btn", img_normal = "ui_main/ui_main_dec.png", img_down = "ui_main/ui_main_dec_press.png", x = 0, y = 0 },
          { name = "txt", type = "label", text = "Decor", size = 16, align = "center", color = 0xFFFFFFFF, shadow = 1, width = 120, height = 22, x = -60, y = -40 },
        } },
        { name = "jg_btn", type = "node", x = -600, y = 235, children = {
          { name = "btn", type = "btn", img_normal = "ui_main/ui_main_jg.png", img_down = "ui_main/ui_main_jg_press.png", x = 0, y = 0 },
          { name = "name", type = "label", text = "", size = 16, align = "center", color = 0xFFFFFFFF, shadow = 1, width = 120, height = 22, x = -60, y = -40 },
        } },
        { name = "hav_flag_3", type = "sprite", img = "ui_main/ui_main_red_pot.png", x = -575, y = 260 },
        { name = "hav_flag_7", type = "sprite", img = "ui_main/ui_main_red_pot.png", x = -35, y = 260 },
        { name = "hav_flag_8", type = "sprite", img = "ui_main/ui_main_red_pot.png", x = -125, y = 260 },
        { name = "hav_flag_9", type = "sprite", img = "ui_main/ui_main_red_pot.png", x = -305, y = 260 },
        { name = "hav_flag_11", type = "sprite", img = "ui_main/ui_main_red_pot.png", x = -215, y = 260 },
      } },
      { name = "gongneng_btn", type = "node", x = 0, y = 0, children = {
        { name = "mail_btn", type = "node", x = -420, y = 235, children = {
          { name = "btn", type = "btn", img_normal = "ui_main/ui_main_mail.png", img_down = "ui_main/ui_main_mail_press.png", x = 0, y = 0 },
          { name = "name", type = "label", text = "Mail", size = 16, align = "center", color = 0xFFFFFFFF, shadow = 1, width = 120, height = 22, x = -60, y = -40 },
        } },
        { name = "paihang_btn", type = "node", x = -510, y = 235, children = {
          { name = "btn", type = "btn", img_normal = "ui_main/ui_main_paihang.png", img_down = "ui_main/ui_main_paihang_press.png", x = 0, y = 0 },
          { name = "name", type = "label", text = "Ranks", size = 16, align = "center", color = 0xFFFFFFFF, shadow = 1, width = 120, height = 22, x = -60, y = -40 },
        } },
        { name = "gl_btn", type = "node", x = -690, y = 235, children = {
          { name = "btn", type = "btn", img_normal = "ui_main/ui_main_gl.png", img_down = "ui_main/ui_main_gl_press.png", x = 0, y = 0 },
          { name = "txt_name", type = "label", text = "", size = 16, align = "center", color = 0xFFFFFFFF, shadow = 1, width = 120, height = 22, x = -60, y = -40 },
        } },
        { name = "hav_flag_2", type = "sprite", img = "ui_main/ui_main_red_pot.png", x = -395, y = 260 },
        { name = "hav_flag_4", type = "sprite", img = "ui_main/ui_main_red_pot.png", x = -485, y = 260 },
      } },
    } },
    { name = "zb_node", type = "node", x = 0, y = 0 },
    { name = "cursor", type = "sprite", img = "ui_main/ui_main_cursor.png", x = 528, y = 0 },
    { name = "menu", type = "node", x = 528, y = 0, children = {
      { name = "buttonsL", type = "node", x = -120, y = 0, children = {
        { name = "bg", type = "sprite", img = "ui_main/ui_main_cursor_menu_bg.png", width = 220, height = 80, x = 0, y = 0 },
        { name = "btn_1", type = "btn", img_normal = "ui_main/ui_main_cursor_btn.png", img_down = "ui_main/ui_main_cursor_btn_press.png", x = -70, y = 8 },
        { name = "label1", type = "label", text = "", size = 14, align = "center", color = 0xFFFFFFFF, shadow = 1, width = 60, height = 20, x = -100, y = -26 },
        { name = "btn_2", type = "btn", img_normal = "ui_main/ui_main_cursor_btn.png", img_down = "ui_main/ui_main_cursor_btn_press.png", x = 0, y = 8 },
        { name = "label2", type = "label", text = "", size = 14, align = "center", color = 0xFFFFFFFF, shadow = 1, width = 60, height = 20, x = -30, y = -26 },
        { name = "btn_3", type = "btn", img_normal = "ui_main/ui_main_cursor_btn.png", img_down = "ui_main/ui_main_cursor_btn_press.png", x = 70, y = 8 },
        { name = "label3", type = "label", text = "", size = 14, align = "center", color = 0xFFFFFFFF, shadow = 1, width = 60, height = 20, x = 40, y = -26 },
        { name = "redpot", type = "sprite", img = "ui_main/ui_main_red_pot.png", x = 100, y = 30 },
      } },
      { name = "arrorL", type = "sprite", img = "ui_main/ui_main_cursor_arrow.png", x = -60, y = 0 },
      { name = "buttonsR", type = "node", x = 120, y = 0, children = {
        { name = "bg", type = "sprite", img = "ui_main/ui_main_cursor_menu_bg.png", width = 220, height = 80, x = 0, y = 0 },
        { name = "btn_1", type = "btn", img_normal = "ui_main/ui_main_cursor_btn.png", img_down = "ui_main/ui_main_cursor_btn_press.png", x = -70, y = 8 },
        { name = "label1", type = "label", text = "", size = 14, align = "center", color = 0xFFFFFFFF, shadow = 1, width = 60, height = 20, x = -100, y = -26 },
        { name = "btn_2", type = "btn", img_normal = "ui_main/ui_main_cursor_btn.png", img_down = "ui_main/ui_main_cursor_btn_press.png", x = 0, y = 8 },
        { name = "label2", type = "label", text = "", size = 14, align = "center", color = 0xFFFFFFFF, shadow = 1, width = 60, height = 20, x = -30, y = -26 },
        { name = "btn_3", type = "btn", img_normal = "ui_main/ui_main_cursor_btn.png", img_down = "ui_main/ui_main_cursor_btn_press.png", x = 70, y = 8 },
        { name = "label3", type = "label", text = "", size = 14, align = "center", color = 0xFFFFFFFF, shadow = 1, width = 60, height = 20, x = 40, y = -26 },
        { name = "redpot", type = "sprite", img = "ui_main/ui_main_red_pot.png", x = 100, y = 30 },
      } },
      { name = "arrorR", type = "sprite", img = "ui_main/ui_main_cursor_arrow.png", x = 60, y = 0 },
    } },
    { name = "redpot", type = "node", x = 528, y = 0, children = {
      { name = "left", type = "sprite", img = "ui_main/ui_main_red_pot.png", x = -25, y = 25 },
      { name = "right", type = "sprite", img = "ui_main/ui_main_red_pot.png", x = 25, y = 25 },
    } },
  },
}
return layout
