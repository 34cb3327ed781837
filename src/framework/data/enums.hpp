#pragma once

// The numbers of these enumerations are stored in the tables and the save file, so they never change.

/// A booster (daoju), or one of the two currencies where it names a kind of reward.
enum daojuType : int {
    DAOJU_NONE = -1,
    DAOJU_KUAISHU = 0,  // Magic Pan: faster cooking
    DAOJU_BUHU,         // Heat Control: nothing burns
    DAOJU_XIAOFEI,      // Double Price
    DAOJU_HUIFUYIGE,    // Cake: restores one customer
    DAOJU_QUANBUHUIFU,  // Pudding: restores every customer
    DAOJU_ADDMAN,       // More Customers
    DAOJU_ADDTIME,      // More Time
    DAOJU_COIN = 9,     // coins
    DAOJU_RMB,          // diamonds
};

/// The restaurants, in the order in which they open.
enum RestaurantType : int {
    RESTAURANT_TYPE_NONE = -1,
    RESTAURANT_TYPE_BINGJILING = 1,  // ice-cream parlour
    RESTAURANT_TYPE_NIUPAI,          // steak house
    RESTAURANT_TYPE_HAIXIAN,         // seafood restaurant
    RESTAURANT_TYPE_SHOUSI,          // sushi bar
    RESTAURANT_TYPE_MAX = 99,
};

/// The goal of a stage (gq is short for guanqia, a level).
enum gqTarget : int {
    GQTARGET_NONE = -1,
    GQTARGET_COIN = 0,  // earn coins
    GQTARGET_PANZI,     // serve dishes
    GQTARGET_ZAN,       // collect likes
};

/// What a stage runs out of.
enum gqLimit : int {
    GQCONDITION_NONE = -1,
    GQCONDITION_TIME = 1,  // seconds
    GQCONDITION_NUM,       // customers
};

/// The mishap that ends a stage at once.
enum gqStop : int {
    GQLIMIT_NONE = -1,
    GQLIMIT_SHAOJIAO = 1,  // burnt food
    GQLIMIT_DIULAJI,       // discarded food
    GQLIMIT_SHENGQI,       // an angry customer
};

/// How far an item has cooked.
enum FoodState : int {
    FOOD_STATE_NONE = -1,
    FOOD_STATE_SHENG = 0,  // raw
    FOOD_STATE_KUAISHU,    // almost done
    FOOD_STATE_SHU,        // done
    FODD_STATE_KUAIHU,     // about to burn
    FOOD_STATE_HU,         // burnt
    FOOD_STATE_MAX,
};

/// The base of a cooked item.
enum BaseFood : int {
    BaseFood_NONE = -1,
    BaseFood_MIANTIAO = 0,  // noodles
    BaseFood_NIUPAI,        // steak
    BaseFood_YUXIA,         // fish and shrimp
    BaseFood_MIFAN,         // rice
};

/// What a dispenser hands out.
enum foodType : int {
    DEVICE_TYPE_NONE = -1,
    DEVICE_TYPE_JIUSHUI = 0,  // a drink
    DEVICE_TYPE_TIAOLIAO,     // an ingredient
    DEVICE_TYPE_NORMAL,       // a base food
    DEVICE_TYPE_MAX,
};

/// A decoration slot of a restaurant scene.
enum decorationTYPE : int {
    DECORATION_ONE_YANGSAN = 0,         // parasol
    DECORATION_ONE_HAIBIANFENGJING,     // sea view
    DECORATION_ONE_SHUMU,               // trees
    DECORATION_ONE_TAIMIANZHUANGSHI_3,  // counter ornament
    DECORATION_TWO_ZHUOZI,              // table
    DECORATION_TWO_ZHUANGSHIWU_Left,    // left ornament
    DECORATION_TWO_ZHUANGSHIWU_Right,   // right ornament
    DECORATION_THR_ZHUOZI,              // table
    DECORATION_THR_DENGSHI,             // lamps
    DECORATION_THR_TAIMIAN_left,        // left of the counter
    DECORATION_THR_TAIMIAN_right,       // right of the counter
};

/// What a customer is doing.
enum customerState : int {
    CUSTOMERSTATE_NONE = -1,
    CUSTOMERSTATE_GO = 0,
    CUSTOMERSTATE_WAIT,
    CUSTOMERSTATE_ANGRY,
    CUSTOMERSTATE_GET,
    CUSTOMERSTATE_LEAVE,
};

/// The customers with habits of their own.
enum specialCustomer : int {
    SPECIALCUSTOMER_NONE = -1,
    SPECIALCUSTOMER_KEXUEJIA = 1,    // scientist
    SPECIALCUSTOMER_LAOREN,          // old man
    SPECIALCUSTOMER_JITA,            // guitarist
    SPECIALCUSTOMER_WUDAOJIA,        // dancer
    SPECIALCUSTOMER_SHEYINGSHI,      // photographer
    SPECIALCUSTOMER_PANGZI,          // big eater
    SPECIALCUSTOMER_SHENGDANLAOREN,  // Santa Claus
};

/// The side a customer faces.
enum lookType : int {
    LOOKTYPE_RIGHT = 0,
    LOOKTYPE_LEFT,
};

/// The chef's costumes.
enum clothType : int {
    CLOTHTYPR_NONE = -1,
    CLOTHTYPR_MOREN = 0,   // everyday outfit
    CLOTHTYPR_BQM,         // baseball cap
    CLOTHTYPR_ZHUFU,       // cook
    CLOTHTYPR_NVPU,        // maid
    CLOTHTYPR_XIUXIAN,     // casual
    CLOTHTYPR_HAIDAO,      // pirate
    CLOTHTYPR_NVWU,        // witch
    CLOTHTYPR_ZSYZ,        // purple dress
    CLOTHTYPR_ZH,          // Chinese dress
    CLOTHTYPR_LBYZ,        // blue and white dress
    CLOTHTYPR_HEIMAO,      // black cat
    CLOTHTYPR_SHENGDAOFU,  // Christmas outfit
};

/// The real-money products, by row of the product table (zuanshi are diamonds, a libao is a gift pack).
enum shopType : int {
    SHOP_TYPE_NONE = -1,
    SHOP_TYPE_100ZUANSHI = 0,
    SHOP_TYPE_550ZUANSHI,
    SHOP_TYPE_1250ZUANSHI,
    SHOP_TYPE_2400ZUANSHI,
    SHOP_TYPE_4200ZUANSHI,
    SHOP_TYPE_10000ZUANSHI,
    SHOP_TYPE_XINCHUSHILIBAO,   // new chef pack
    SHOP_TYPE_QINGSHUANGLIBAO,  // refreshing pack
    SHOP_TYPE_MEISHILIBAO,      // gourmet pack
    SHOP_TYPE_ZHOUKALIBAO,      // weekly card
    SHOP_TYPE_SHENGDANJIE,      // Christmas pack
};

/// The gift-pack (libao), rating and share popups.
enum libaoType : int {
    libao_NONE = -1,
    libao_PINGLUN = 4,    // rating
    libao_XINCHUSHI = 6,  // new chef pack
    libao_JIARILIBAO,     // holiday pack
    libao_MEISHIDALIBAO,  // gourmet pack
    libao_ZHOUKA,         // weekly card
    libao_XINCHUNLIBAO,   // new year pack
    libao_FENXIANG,       // share
};

/// The tutorial steps.
enum teachType : int {
    techtype_None = -1,
    techtype_Start = 0,       // first dish
    techtype_qiaokeli,        // chocolate chips
    techtype_Commbo,          // combos
    techtype_shengji,         // upgrades
    techtype_daoju,           // boosters
    techtype_chengjiu,        // achievements
    techtype_renwu,           // daily tasks
    techtype_shengjicanting,  // restaurant upgrade
    techtype_haoping,         // likes
    techtype_shijian,         // time limit
    techtype_diuqi,           // discarding
    techtype_shengqi,         // angry customers
    techtype_diuqishiwu,      // discarded food
    techtype_niupai,          // steak
    techtype_hongjiu,         // red wine
    techtype_ouqin,           // parsley
    techtype_heijiaozhi,      // black-pepper sauce
    techtype_shaojiao,        // burning
    techtype_haixian,         // seafood
    techtype_uhluobo,         // carrot
    techtype_longxia,         // lobster
    techtype_shaojiaoshiwu,   // burnt food
    techtype_huanzhuang,      // costumes
    techtype_yimian,          // pasta
    techtype_shousi,          // sushi
    techtype_sanwenyu,        // salmon
};

/// The appliances.
enum DeviceType : int {
    DEVICE_NONE = -1,
    DEVICE_HONGJIUJI = 0,   // red-wine machine
    DEVICE_PANZI,           // plates
    DEVICE_KAOROUJIA,       // grill
    DEVICE_MIANGUO,         // noodle pot
    DEVICE_GUOJIANGJI,      // sauce machine
    DEVICE_ZHIZUOTAI,       // preparation table
    DEVICE_BINGGUI,         // freezer
    DEVICE_YUANTONGJIQI,    // cone machine
    DEVICE_ZHIZOTAI3,       // preparation table of restaurant 3
    DEVICE_ZAOTAI,          // stove
    DEVICE_ZHUGUO3,         // cooking pot of restaurant 3
    DEVICE_ZHAZHIJI,        // juicer
    DEVICE_DOUFUTANGJI,     // soup machine
    DEVICE_MIFANGUO,        // rice cooker
    DEVICE_ZHUOBAN,         // board
    DEVICE_DOUFUTANGJINum,  // number of soup pots
};

/// The ingredients (shicai) and the items that are served as they are.
enum shicaiType : int {
    FOODTYPE_NONE = -1,
    FOODTYPE_NIUPAI = 0,          // steak
    FOODTYPE_HONGJIU,             // red wine
    FOODTYPE_YIMIAN,              // pasta
    FOODTYPE_YUMI,                // corn
    FOODTYPE_PEIGEN,              // bacon
    FOODTYPE_HEIJIAOZHI,          // black-pepper sauce
    FOODTYPE_YANGCONG,            // onion
    FOODTYPE_JIEMOJIANG,          // mustard sauce
    FOODTYPE_YIDALIROU,           // meat sauce
    FOODTYPE_BINGJILING,          // ice cream
    FOODTYPE_BINGJILINGBEI,       // ice-cream cup
    FOODTYPE_CAOMEIJIANG,         // strawberry jam
    FOODTYPE_MIHOUTAOJIANG,       // kiwi jam
    FOODTYPE_PUTAOJIANG,          // grape jam
    FOODTYPE_QIAOKELISUI,         // chocolate chips
    FOODTYPE_MIANHUATANG,         // cotton candy
    FOODTYPE_YINGTAO,             // cherry
    FOODTYPE_YUANTONGBINGJILING,  // cone ice cream
    FOODTYPE_HAIYU,               // fish
    FOODTYPE_LONGXIA,             // lobster
    FOODTYPE_HULUOBO,             // carrot
    FOODTYPE_XILANHUA,            // broccoli
    FOODTYPE_NINGMENG,            // lemon
    FOODTYPE_HAIXIANJIANG,        // seafood sauce
    FOODTYPE_FANQIETANGDI,        // tomato soup base
    FOODTYPE_NONGTANGTANGDI,      // cream soup base
    FOODTYPE_XIGUAZHI,            // watermelon juice
    FOODTYPE_DOUFUTANG,           // miso soup
    FOODTYPE_SANWENYU,            // salmon
    FOODTYPE_JIEMO,               // wasabi
    FOODTYPE_HAIDAN,              // sea urchin
    FOODTYPE_YUZI,                // fish roe
    FOODTYPE_ZICAI,               // seaweed
    FOODTYPE_JINQIANGYU,          // tuna
    FOODTYPE_XIEZAI,              // crab roe
    FOODTYPE_TIANXIA,             // sweet shrimp
    FOODTYPE_MIFAN,               // rice
    FOODTYPE_MAX,
};

/// What an achievement counts. ONE to FOUR name the restaurant.
enum achieveTarget : int {
    ACHIEVE_NONE = -1,
    ACHNOCANTING_BINGJILING = 0,      // ice creams
    ACHNOCANTING_YUANTONGBINGJILING,  // cones
    ACHNOCANTING_NIUPAI,              // steaks
    ACHNOCANTING_YIMIAN,              // pasta
    ACHNOCANTING_HONGJIU,             // red wine
    ACHNOCANTING_LONGXIA,             // lobsters
    ACHNOCANTING_HAIYU,               // fish
    ACHNOCANTING_XIGUAZHI,            // watermelon juice
    ACHNOCANTING_ONE_UPGRADEFOOD,     // ingredient upgrades
    ACHNOCANTING_ONE_UPGRADEDEVICE,   // appliance upgrades
    ACHNOCANTING_TWO_UPGRADEFOOD,
    ACHNOCANTING_TWO_UPGRADEDEVICE,
    ACHNOCANTING_THREE_UPGRADEFOOD,
    ACHNOCANTING_THREE_UPGRADEDEVICE,
    ACHNOCANTING_UPGRADECANTING,  // restaurant upgrades
    ACHNOCANTING_ONE_GETROLE,     // customers served
    ACHNOCANTING_TWO_GETROLE,
    ACHNOCANTING_THREE_GETROLE,
    ACHNOCANTING_GETZAN,        // likes
    ACHNOCANTING_KEXUEJIA,      // scientists
    ACHNOCANTING_LAOREN,        // old men
    ACHNOCANTING_JITA,          // guitarists
    ACHNOCANTING_SHEYINGSHI,    // photographers
    ACHNOCANTING_HUODEJINBI,    // coins earned
    ACHNOCANTING_XIAOFEI,       // tips
    ACHNOCANTING_ONE_GETJINBI,  // idle income
    ACHNOCANTING_TWO_GETJINBI,
    ACHNOCANTING_THREE_GETJINBI,
    ACHNOCANTING_USEDJ_1,  // boosters used
    ACHNOCANTING_USEDJ_2,
    ACHNOCANTING_USEDJ_3,
    ACHNOCANTING_USEDJ_4,
    ACHNOCANTING_USEDJ_5,
    ACHNOCANTING_USEDJ_6,
    ACHNOCANTING_USEDJ_7,
    ACHNOCANTING_COMMBO_3,  // combos
    ACHNOCANTING_COMMBO_4,
    ACHNOCANTING_COMMBO_5,
    ACHNOCANTING_DEBGLU,               // days played
    ACHNOCANTING_BUYRMB,               // diamonds bought
    ACHNOCANTING_BUYCOIN,              // coins bought
    ACHNOCANTING_DJ,                   // boosters bought
    ACHNOCANTING_ZHIZUOSHOUWOSHOUSI,   // nigiri
    ACHNOCANTING_ZHIZUOJUNJIANSHOUSI,  // gunkan rolls
    ACHNOCANTING_ZHIZUOWEIZENGTANG,    // miso soup
    ACHNOCANTING_FOUR_SHENGJICAIPIN,   // ingredient upgrades
    ACHNOCANTING_FOUR_SHENGJICHUJU,    // appliance upgrades
    ACHNOCANTING_FOUR_JIEDAIKEREN,     // customers served
    ACHNOCANTING_FOUR_SHOUHUOJINBI,    // idle income
};

/// What a daily task counts: sixteen general tasks, then those of each restaurant under the same words.
enum dailyTarget : int {
    DAILYTARGET_GETXIAOFEI300 = 0,   // tips
    DAILYTARGET_NORMALROLE30,        // ordinary customers
    DAILYTARGET_USEDJ3,              // boosters used
    DAILYTARGET_GETCOIN50_BUYCOMBO,  // coins from combos
    DAILYTARGET_GETZAN30,            // likes
    DAILYTARGET_GETCOIN2000,         // coins
    DAILYTARGET_GETGQ3_BUDIU,        // stages without discarding
    DAILYTARGET_GETGQ3_BUSHAO,       // stages without burning
    DAILYTARGET_JITA,                // guitarists
    DAILYTARGET_SHEYING,             // photographers
    DAILYTARGET_KEXUEJIA,            // scientists
    DAILYTARGET_SHUIJIAO,            // sleepy old men (LAOYEYE below)
    DAILYTARGET_DIUQI10,             // food discarded
    DAILYTARGET_SHAOJIAO10,          // food burnt
    DAILYTARGET_GETGQ3,              // stages won
    DAILYTARGET_COMMBO5_THREE,       // combos of five
    DAILYTARGET_ONE_GETXIAOFEI300,
    DAILYTARGET_ONE_NORMALROLE30,
    DAILYTARGET_ONE_COIN50_BUYCOMBO,
    DAILYTARGET_ONE_GETZAN30,
    DAILYTARGET_ONE_GETCOIN2000,
    DAILYTARGET_ONE_GETGQ3_BUDIU,
    DAILYTARGET_ONE_JITA,
    DAILYTARGET_ONE_SHEYING,
    DAILYTARGET_ONE_KEXUEJIA,
    DAILYTARGET_ONE_LAOYEYE,
    DAILYTARGET_ONE_DIUQI,
    DAILYTARGET_ONE_GQ3,
    DAILYTARGET_ONE_GETCOMBO5_THREE,
    DAILYTARGET_ONE_SELL_BINGJILING30,
    DAILYTARGET_ONE_SELL_YUANTONG,
    DAILYTARGET_TWO_GETXIAOFEI300,
    DAILYTARGET_TWO_NORMALROLE30,
    DAILYTARGET_TWO_COIN50_BUYCOMBO,
    DAILYTARGET_TWO_GETZAN30,
    DAILYTARGET_TWO_GETCOIN2000,
    DAILYTARGET_TWO_GETGQ3_BUDIU,
    DAILYTARGET_TWO_JITA,
    DAILYTARGET_TWO_SHEYING,
    DAILYTARGET_TWO_KEXUEJIA,
    DAILYTARGET_TWO_LAOYEYE,
    DAILYTARGET_TWO_DIUQI,
    DAILYTARGET_TWO_GQ3,
    DAILYTARGET_TWO_GETCOMBO5_THREE,
    DAILYTARGET_TWO_SELL_NIUPAI,
    DAILYTARGET_TWO_SELL_YIMIAN,
    DAILYTARGET_TWO_SELL_HONGJIU,
    DAILYTARGET_TWO_GETGQ3_BUSHAO,
    DAILYTARGET_TWO_SHAOJIAO10,
    DAILYTARGET_THR_GETXIAOFEI300,
    DAILYTARGET_THR_NORMALROLE30,
    DAILYTARGET_THR_COIN50_BUYCOMBO,
    DAILYTARGET_THR_GETZAN30,
    DAILYTARGET_THR_GETCOIN2000,
    DAILYTARGET_THR_GETGQ3_BUDIU,
    DAILYTARGET_THR_JITA,
    DAILYTARGET_THR_SHEYING,
    DAILYTARGET_THR_KEXUEJIA,
    DAILYTARGET_THR_LAOYEYE,
    DAILYTARGET_THR_DIUQI,
    DAILYTARGET_THR_GQ3,
    DAILYTARGET_THR_GETCOMBO5_THREE,
    DAILYTARGET_THR_SELL_LONGXIA,
    DAILYTARGET_THR_SELL_HAIYU,
    DAILYTARGET_THR_SELL_XIGUAZHI,
    DAILYTARGET_THR_GETGQ3_BUSHAO,
    DAILYTARGET_THR_SHAOJIAO10,
    DAILYTARGET_FOUR_XIAOFEI300,
    DAILYTARGET_FOUR_CUSTOMER30,
    DAILYTARGET_FOUR_GETCOIN_COMMBO_50,
    DAILYTARGET_FOUR_GETZAN_30,
    ACHNOCANTING_FOUR_GETCOIN2000,
    DAILYTARGET_FOUR_BUDIUQISHIWU3,
    DAILYTARGET_FOUR_JITASHOU,
    DAILYTARGET_FOUR_SHEYINGSHI,
    DAILYTARGET_FOUR_KEXUEJIA,
    DAILYTARGET_FOUR_LAOYEYE,
    DAILYTARGET_FOUR_3GEGUANQIA,
    DAILYTARGET_FOUR_COMMBO_3,
    DAILYTARGET_FOUR_SELL_SHOUWOSHOUSI,
    DAILYTARGET_FOUR_SELL_JUNJIANSHOUSI,
    DAILYTARGET_FOUR_SELL_WEIZENGTANG,
};

namespace qzt {

/// A language of the text table.
enum res_Location : int {
    res_Location_none = -1,
    res_Location_en = 0,  // English
    res_Location_cht,     // traditional Chinese
    res_Location_ch,      // simplified Chinese
    res_Location_max,
};

}  // namespace qzt
