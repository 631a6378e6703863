// stampgen: renders the stamp atlases, their masks and contact sheets.
//
// Sources: Twemoji SVGs (npm package @twemoji/svg, CC-BY 4.0, see
// art/CREDITS), glyphs of the IPA Gothic font, and our own drawings
// (draw.cpp). The tables below say what every cell holds.
//
// Output: the atlases and masks the program paints stamps from, and each atlas
// again at twice its size (stamp0@2x.png …), which only the stamp windows show,
// on screens scaled to 150 % and more.
//
// Usage: stampgen [art-dir]   (default: the art folder beside this source)
//        STAMPGEN_CLOSEST=n lists the n closest-looking pairs of every sheet.

#include "draw.h"

#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QSet>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

// Pairs the name a cell is listed under, used in the duplicate and closeness reports, with the
// callable that paints the cell; renderCell calls it with a painter and the full square of the
// cell.
struct Stamp {
    const char *name;
    Draw draw;
};

// One caption plus its stamps; its index in the sheet vector fixes which two atlas columns it
// fills and which caption colour contactSmall gives it.
struct Category {
    const char *caption; // as the category panel shows it
    std::vector<Stamp> stamps; // exactly 20, two columns of ten
};

// Splits a packed 0xRRGGBB value into its three bytes, for example 0xd98c3a gives red 217, green
// 140 and blue 58; any bits above the low 24 are dropped.
QColor rgb(unsigned v) { return QColor((v >> 16) & 255, (v >> 8) & 255, v & 255); }

// Short wrappers that keep the tables narrow: E takes emoji's default placement, while F passes an
// inset of 0.02.
Draw E(const char *code) { return emoji(code); }
// Flags sit in a wide box; a small inset keeps their corners off the cell edge.
Draw F(const char *code) { return emoji(code, 0.02); }

// ------------------------------------------------------------ sheet 0

std::vector<Category> sheet0() {
    // Eleven categories of twenty stamps each, a count main checks before it draws anything. The
    // order is the layout: category i fills atlas columns 2i and 2i+1, and stamp j of a category
    // lands in row j / 2, so inserting, removing or reordering entries moves every later cell in
    // the atlas. Two categories may share a caption.
    return {
        {"たてもの1",
         {{"いえ", E("1f3e0")},
          {"にわのあるいえ", building("gardenhouse")},
          {"じゅうたくがい", building("street")},
          {"２かいだてのいえ", building("house2")},
          {"のうか", building("farmhouse")},
          {"マンション", building("mansion")},
          {"アパート", building("apart")},
          {"ビル", E("1f3e2")},
          {"ゆうびんきょく", E("1f3e3")},
          {"びょういん", E("1f3e5")},
          {"ぎんこう", E("1f3e6")},
          {"ホテル", E("1f3e8")},
          {"コンビニ", E("1f3ea")},
          {"がっこう", E("1f3eb")},
          {"デパート", E("1f3ec")},
          {"こうじょう", E("1f3ed")},
          {"こうばん", building("koban", {}, "1f46e")},
          {"しょうぼうしょ", building("fire", {}, "1f692")},
          {"えき", building("station", {}, "1f683")},
          {"しやくしょ", building("cityhall")}}},
        {"たてもの2",
         {{"おてら", building("temple")},
          {"じんじゃ", E("26e9")},
          {"にほんのおしろ", E("1f3ef")},
          {"せいようのおしろ", E("1f3f0")},
          {"きょうかい", E("26ea")},
          {"けっこんしきじょう", E("1f492")},
          {"としょかん", building("library", {}, "1f4da")},
          {"はくぶつかん", E("1f3db")},
          {"こうみんかん", building("hall")},
          {"たいいくかん", building("gym", {}, "1f3c0")},
          {"ようちえん", building("kinder", {}, "1f9f8")},
          {"せんとう", building("sento", {}, "2668")},
          {"スタジアム", E("1f3df")},
          {"タワー", E("1f5fc")},
          {"こうじちゅう", E("1f3d7")},
          {"こや", E("1f6d6")},
          {"テント", E("26fa")},
          {"ふんすい", E("26f2")},
          {"ちゅうしゃじょう", building("parking")},
          {"ガソリンスタンド", E("26fd")}}},
        {"たてもの3",
         {{"パンや", shop(rgb(0xd98c3a), rgb(0xf6e3c0), "1f35e,1f950")},
          {"さかなや", shop(rgb(0x2a7fd0), rgb(0xe0eef8), "1f41f")},
          {"やおや", shop(rgb(0x3aa040), rgb(0xeef6d8), "1f96c,1f955")},
          {"にくや", shop(rgb(0xc02030), rgb(0xf8e0e0), "1f969,1f357")},
          {"はなや", shop(rgb(0xf080b0), rgb(0xfff0f6), "1f490")},
          {"ほんや", shop(rgb(0x6a4a2a), rgb(0xf0e8d8), "1f4da")},
          {"おもちゃや", shop(rgb(0xf0a000), rgb(0xfff4d0), "1f9f8")},
          {"ケーキや", shop(rgb(0xe060a0), rgb(0xfff0e8), "1f382")},
          {"ラーメンや", shop(rgb(0xd03020), rgb(0xfff0d0), "1f35c")},
          {"すしや", shop(rgb(0x203060), rgb(0xf4f0e0), "1f363")},
          {"くつや", shop(rgb(0x8050c0), rgb(0xf0e8f8), "1f45f")},
          {"ようふくや", shop(rgb(0x30a0a0), rgb(0xe0f6f4), "1f455")},
          {"くすりや", shop(rgb(0x20a060), rgb(0xe8f8f0), "1f48a")},
          {"でんきや", shop(rgb(0x404850), rgb(0xe8eaf0), "1f4fa")},
          {"じてんしゃや", shop(rgb(0x1060c0), rgb(0xf0f0f0), "1f6b2")},
          {"きっさてん", shop(rgb(0x7a4a20), rgb(0xf4e8d8), "2615")},
          {"とこや", shop(rgb(0xd02030), rgb(0xf0f4ff), "1f488")},
          {"ぶんぼうぐや", shop(rgb(0x3070e0), rgb(0xfffbe0), "1f4cf,270f")},
          {"スーパー", shop(rgb(0xf05020), rgb(0xfff8e8), "1f6d2")},
          {"わがしや", shop(rgb(0x60308a), rgb(0xf6f0e0), "1f361,1f375")}}},
        {"のりもの",
         {{"じどうしゃ", E("1f697")},  {"タクシー", E("1f695")},   {"バス", E("1f68c")},
          {"きゅうきゅうしゃ", E("1f691")}, {"しょうぼうしゃ", E("1f692")}, {"パトカー", E("1f693")},
          {"トラック", E("1f69a")},    {"トラクター", E("1f69c")}, {"じてんしゃ", E("1f6b2")},
          {"オートバイ", E("1f3cd")},  {"でんしゃ", E("1f686")},   {"しんかんせん", E("1f685")},
          {"きかんしゃ", E("1f682")},  {"モノレール", E("1f69d")}, {"ひこうき", E("2708")},
          {"ヘリコプター", E("1f681")}, {"ふね", E("1f6a2")},      {"ヨット", E("26f5")},
          {"ロケット", E("1f680")},    {"ロープウェイ", E("1f6a0")}}},
        {"いきもの",
         {{"いぬ", E("1f415")},      {"ねこ", E("1f408")},    {"うさぎ", E("1f407")},  {"ねずみ", E("1f401")},
          {"うし", E("1f404")},      {"ぶた", E("1f416")},    {"うま", E("1f40e")},    {"ひつじ", E("1f411")},
          {"やぎ", E("1f410")},      {"ぞう", E("1f418")},    {"きりん", E("1f992")},  {"しまうま", E("1f993")},
          {"ゴリラ", E("1f98d")},    {"さる", E("1f412")},    {"とら", emojiFit("1f42f")}, {"ひょう", emojiFit("1f406")},
          {"サイ", E("1f98f")},      {"カバ", E("1f99b")},    {"らくだ", E("1f42a")},  {"カンガルー", E("1f998")}}},
        {"たべもの",
         {{"おにぎり", E("1f359")},  {"ごはん", E("1f35a")},   {"すし", E("1f363")},     {"ラーメン", E("1f35c")},
          {"カレー", E("1f35b")},    {"おべんとう", E("1f371")}, {"ハンバーガー", E("1f354")}, {"ピザ", E("1f355")},
          {"パン", E("1f35e")},      {"ケーキ", E("1f370")},   {"ドーナツ", E("1f369")}, {"ソフトクリーム", E("1f366")},
          {"りんご", E("1f34e")},    {"みかん", E("1f34a")},   {"バナナ", E("1f34c")},   {"すいか", E("1f349")},
          {"いちご", E("1f353")},    {"ぶどう", E("1f347")},   {"にんじん", E("1f955")}, {"たまご", E("1f95a")}}},
        {"そのほか1",
         {{"ポスト", E("1f4ee")},     {"トロフィー", E("1f3c6")}, {"おうかん", E("1f451")},
          {"トイレ", E("1f6bd")},     {"いす", E("1fa91")},        {"ほうせき", E("1f48e")},
          {"おかね", E("1f4b0")},     {"こうじのさく", E("1f6a7")}, {"ちょうちん", E("1f3ee")},
          {"こいのぼり", E("1f38f")}, {"たなばた", E("1f38b")},    {"かね", E("1f514")},
          {"ごみばこ", E("1f5d1")},   {"パラソル", E("26f1")},     {"でんきゅう", E("1f4a1")},
          {"しょうかき", E("1f9ef")}, {"カート", E("1f6d2")},      {"はしご", E("1fa9c")},
          {"ゴールのはた", E("1f3c1")}, {"めじるしのはた", E("1f6a9")}}},
        {"草や花",
         {{"すぎのき", E("1f332")},   {"き", E("1f333")},        {"やしのき", E("1f334")},  {"サボテン", E("1f335")},
          {"いね", E("1f33e")},       {"ふたば", E("1f331")},    {"くさ", E("1f33f")},      {"みつば", E("2618")},
          {"よつば", E("1f340")},     {"もみじ", E("1f341")},    {"おちば", E("1f342")},    {"はっぱ", E("1f343")},
          {"きのこ", E("1f344")},     {"かどまつ", E("1f38d")},  {"チューリップ", E("1f337")}, {"さくら", E("1f338")},
          {"ばら", E("1f339")},       {"ひまわり", E("1f33b")},  {"はな", E("1f33c")},      {"ハイビスカス", E("1f33a")}}},
        {"地図記号",
         {{"小中学校", mapSymbol("elementary")}, {"高等学校", mapSymbol("highschool")},
          {"郵便局", mapSymbol("post")},         {"神社", mapSymbol("shrine")},
          {"寺院", mapSymbol("temple")},         {"交番", mapSymbol("koban")},
          {"警察署", mapSymbol("police")},       {"消防署", mapSymbol("firestation")},
          {"病院", mapSymbol("hospital")},       {"保健所", mapSymbol("healthcentre")},
          {"市役所", mapSymbol("cityhall")},     {"町村役場", mapSymbol("townhall")},
          {"官公署", mapSymbol("office")},       {"裁判所", mapSymbol("court")},
          {"税務署", mapSymbol("tax")},          {"銀行", mapSymbol("bank")},
          {"図書館", mapSymbol("library")},      {"博物館", mapSymbol("museum")},
          {"老人ホーム", mapSymbol("oldfolks")}, {"工場", mapSymbol("factory")}}},
        {"地図記号",
         {{"発電所", mapSymbol("power")},        {"温泉", mapSymbol("onsen")},
          {"田", mapSymbol("paddy")},            {"畑", mapSymbol("field")},
          {"果樹園", mapSymbol("orchard")},      {"茶畑", mapSymbol("tea")},
          {"広葉樹林", mapSymbol("broadleaf")},  {"針葉樹林", mapSymbol("conifer")},
          {"竹林", mapSymbol("bamboo")},         {"荒地", mapSymbol("wasteland")},
          {"城跡", mapSymbol("castle")},         {"史跡・名勝", mapSymbol("historic")},
          {"記念碑", mapSymbol("monument")},     {"自然災害伝承碑", mapSymbol("disaster")},
          {"灯台", mapSymbol("lighthouse")},     {"港", mapSymbol("port")},
          {"空港", mapSymbol("airport")},        {"墓地", mapSymbol("cemetery")},
          {"電波塔", mapSymbol("radio")},        {"風車", mapSymbol("windmill")}}},
        {"そのほか２",
         {{"たいよう", E("2600")},   {"くも", E("2601")},     {"はれのちくもり", E("26c5")}, {"あめ", E("1f327")},
          {"ゆきだるま", E("26c4")}, {"かみなり", E("26a1")}, {"にじ", E("1f308")},         {"つき", E("1f319")},
          {"ほし", E("2b50")},       {"ゆき", E("2744")},     {"ひ", E("1f525")},           {"みず", E("1f4a7")},
          {"ハート", E("2764")},     {"しんごう", E("1f6a6")},  {"バスてい", E("1f68f")},  {"クラッカー", E("1f389")},
          {"すべりだい", E("1f6dd")}, {"メリーゴーランド", E("1f3a0")}, {"おんぷ", E("1f3b5")},       {"はてな", E("2753")}}},
    };
}

// ------------------------------------------------------------ sheet 1

std::vector<Category> sheet1() {
    // Built to the same rules as sheet0: eleven categories of twenty, where the position of each
    // entry decides its cell in stamp1.png and stampmask1.png.
    return {
        {"生き物1",
         {{"にわとり", E("1f413")},  {"めんどり", E("1f414")},  {"ひよこ", E("1f424")},    {"ことり", E("1f426")},
          {"ペンギン", E("1f427")},  {"あひる", E("1f986")},    {"ふくろう", E("1f989")},  {"わし", E("1f985")},
          {"オウム", E("1f99c")},    {"はくちょう", E("1f9a2")}, {"くじゃく", E("1f99a")}, {"はと", E("1f54a")},
          {"さかな", E("1f41f")},    {"ねったいぎょ", E("1f420")}, {"ふぐ", E("1f421")},    {"くじら", E("1f433")},
          {"イルカ", E("1f42c")},    {"サメ", E("1f988")},      {"たこ", E("1f419")},      {"かに", E("1f980")}}},
        {"生き物2",
         {{"かめ", E("1f422")},      {"へび", E("1f40d")},      {"ワニ", E("1f40a")},      {"かえる", E("1f438")},
          {"とかげ", E("1f98e")},    {"かたつむり", E("1f40c")}, {"ちょう", E("1f98b")},   {"いもむし", E("1f41b")},
          {"あり", E("1f41c")},      {"はち", E("1f41d")},      {"てんとうむし", E("1f41e")}, {"こおろぎ", E("1f997")},
          {"かぶとむし", creature("kabuto")}, {"くものす", E("1f577")},     {"りす", E("1f43f")},      {"はりねずみ", E("1f994")},
          {"こうもり", E("1f987")},  {"パンダ", E("1f43c")},    {"コアラ", E("1f428")},    {"アライグマ", E("1f99d")}}},
        {"花",
         {{"はなたば", E("1f490")},      {"はす", E("1fab7")},           {"ヒヤシンス", E("1fabb")},
          {"はちうえ", E("1fab4")},      {"チューリップ", flower("tulips")},
          {"すずらん", flower("lilyofthevalley")}, {"カーネーション", flower("carnation")},
          {"あさがお", flower("morningglory")}, {"ゆり", flower("lily")},
          {"あじさい", flower("hydrangea-blue")}, {"パンジー", flower("pansy")},
          {"コスモス", flower("cosmos")},    {"たんぽぽ", flower("dandelion")}, {"きく", flower("chrysanthemum")},
          {"うめ", flower("plum")},          {"つばき", flower("camellia")},    {"すいせん", flower("daffodil")},
          {"マーガレット", flower("daisy")}, {"すみれ", flower("violet")},      {"なのはな", flower("rapeseed")}}},
        {"人，手",
         {{"おとこのこ", person("boy")},  {"おんなのこ", person("girl")}, {"おとうさん", person("father")},
          {"おかあさん", person("mother")}, {"おじいさん", person("grandpa")}, {"おばあさん", person("grandma")},
          {"あかちゃん", person("baby")},  {"おまわりさん", E("1f46e")},
          {"こうじのひと", E("1f477")}, {"しょうぼうし", E("1f9d1-200d-1f692")},
          {"せんせい", E("1f9d1-200d-1f3eb")}, {"おいしゃさん", E("1f9d1-200d-2695-fe0f")},
          {"はしるひと", emojiFit("1f3c3")}, {"あるくひと", emojiFit("1f6b6")},  {"て", E("270b")},          {"いいね", E("1f44d")},
          {"ピース", E("270c")},       {"バイバイ", E("1f44b")},    {"はくしゅ", E("1f44f")},   {"あくしゅ", E("1f91d")}}},
        {"国のはた",
         {{"日本", F("1f1ef-1f1f5")},      {"アメリカ", F("1f1fa-1f1f8")},   {"中国", F("1f1e8-1f1f3")},
          {"韓国", F("1f1f0-1f1f7")},      {"イギリス", F("1f1ec-1f1e7")},   {"フランス", F("1f1eb-1f1f7")},
          {"ドイツ", F("1f1e9-1f1ea")},    {"イタリア", F("1f1ee-1f1f9")},   {"カナダ", F("1f1e8-1f1e6")},
          {"ブラジル", F("1f1e7-1f1f7")},  {"オーストラリア", F("1f1e6-1f1fa")}, {"インド", F("1f1ee-1f1f3")},
          {"アルゼンチン", F("1f1e6-1f1f7")}, {"スペイン", F("1f1ea-1f1f8")}, {"メキシコ", F("1f1f2-1f1fd")},
          {"エジプト", F("1f1ea-1f1ec")},  {"ケニア", F("1f1f0-1f1ea")},     {"タイ", F("1f1f9-1f1ed")},
          {"フィリピン", F("1f1f5-1f1ed")}, {"ベトナム", F("1f1fb-1f1f3")}}},
        {"矢印",
         {{"うえ", arrow("up")},            {"した", arrow("down")},          {"ひだり", arrow("left")},
          {"みぎ", arrow("right")},         {"ひだりうえ", arrow("upleft")},  {"みぎうえ", arrow("upright")},
          {"ひだりした", arrow("downleft")}, {"みぎした", arrow("downright")}, {"よこ", arrow("leftright")},
          {"たて", arrow("updown")},        {"みぎにまがる", arrow("turnright")}, {"ひだりにまがる", arrow("turnleft")},
          {"Ｕターン", arrow("uturn")},     {"みぎまわり", arrow("clockwise")}, {"ひだりまわり", arrow("anticlockwise")},
          {"じゅうじ", arrow("fourway")},   {"すすめ", arrow("chevrons")},    {"とおったみち", arrow("dashed")},
          {"カーブ", arrow("curve")},       {"わかれみち", arrow("fork")}}},
        {"ひょうしき",
         {{"止まれ", roadSign("stop")},          {"車両進入禁止", roadSign("noentry")},
          {"一方通行", roadSign("oneway")},      {"横断歩道", roadSign("crossing")},
          {"通学路", roadSign("schoolroute")},   {"駐車禁止", roadSign("noparking")},
          {"駐停車禁止", roadSign("nostopping")}, {"通行止め", roadSign("closed")},
          {"歩行者専用", roadSign("pedestrian")}, {"自転車専用", roadSign("bicycle")},
          {"徐行", roadSign("slow")},            {"踏切あり", roadSign("railway")},
          {"最高速度30", roadSign("speed30")},   {"最高速度40", roadSign("speed40")},
          {"最高速度50", roadSign("speed50")},   {"学校・幼稚園あり", roadSign("school")},
          {"信号機あり", roadSign("signals")},   {"落石のおそれあり", roadSign("rocks")},
          {"動物が飛び出すおそれあり", roadSign("animals")}, {"駐車可", roadSign("parking")}}},
        {"グッズ１",
         {{"ランドセル", E("1f392")},  {"えんぴつ", E("270f")},    {"じょうぎ", E("1f4cf")},  {"はさみ", E("2702")},
          {"ノート", E("1f4d3")},      {"ほん", E("1f4d5")},       {"クレヨン", E("1f58d")},  {"パレット", E("1f3a8")},
          {"さんかくじょうぎ", E("1f4d0")}, {"がびょう", E("1f4cc")}, {"ぬいぐるみ", E("1f9f8")}, {"サッカーボール", E("26bd")},
          {"やきゅうのボール", E("26be")}, {"バスケットボール", E("1f3c0")}, {"テニス", E("1f3be")}, {"ギター", E("1f3b8")},
          {"けんばん", E("1f3b9")},    {"たいこ", E("1f941")},     {"トランペット", E("1f3ba")}, {"たこあげ", E("1fa81")}}},
        {"グッズ２",
         {{"カメラ", E("1f4f7")},      {"テレビ", E("1f4fa")},     {"パソコン", E("1f4bb")},  {"でんわ", E("260e")},
          {"スマホ", E("1f4f1")},      {"めざましどけい", E("23f0")}, {"うでどけい", E("231a")}, {"めがね", E("1f453")},
          {"ぼうし", E("1f9e2")},      {"むぎわらぼうし", E("1f452")}, {"シャツ", E("1f455")},  {"くつ", E("1f45f")},
          {"かさ", E("2602")},         {"プレゼント", E("1f381")}, {"ふうせん", E("1f388")},  {"かぎ", E("1f511")},
          {"かいちゅうでんとう", E("1f526")}, {"むしめがね", E("1f50d")}, {"かご", E("1f9fa")}, {"ほうき", E("1f9f9")}}},
        {"ふうけい",
         {{"ふじさん", scene("fuji")},  {"やま", scene("mountain")}, {"ゆきやま", scene("snowmountain")},  {"かざん", E("1f30b")},
          {"キャンプ", E("1f3d5")},    {"うみべ", E("1f3d6")},     {"しま", E("1f3dd")},      {"さばく", E("1f3dc")},
          {"こうえん", scene("park")},    {"あさひ", E("1f305")},     {"やまのひので", E("1f304")}, {"ゆうひ", scene("sunset")},
          {"ゆうがたのまち", E("1f306")}, {"よるのまち", scene("nighttown")}, {"よるのはし", E("1f309")}, {"あまのがわ", E("1f30c")},
          {"おつきみ", E("1f391")},    {"かわ", scene("river")},       {"なみ", E("1f30a")},      {"やまのむら", scene("village")}}},
        {"もよう",
         {{"よこじま", pattern("stripes-h")}, {"たてじま", pattern("stripes-v")}, {"ななめじま", pattern("stripes-d")},
          {"みずたま", pattern("dots")},      {"いちまつ", pattern("checks")},    {"れんが", pattern("bricks")},
          {"しばふ", pattern("grass")},       {"みず", pattern("water")},        {"すな", pattern("sand")},
          {"タイル", pattern("tiles")},       {"いしだたみ", pattern("cobbles")}, {"いた", pattern("planks")},
          {"こうし", pattern("lattice")},     {"ジグザグ", pattern("zigzag")},   {"なみもよう", pattern("waves")},
          {"ひしがた", pattern("diamonds")},  {"ほし", pattern("stars")},        {"ハート", pattern("hearts")},
          {"かわら", pattern("rooftiles")},   {"たんぼ", pattern("ricefield")}}},
    };
}

// ------------------------------------------------------------ big stamps

std::vector<Stamp> bigStamps() {
    // Exactly sixty stamps, a count main enforces. Entries 0 to 29 form the first page and 30 to
    // 59 the second. Within a page the k-th entry goes to column k % 6 and row k / 6, so each page
    // is six columns by five rows, and moving an entry changes both its page and its place.
    return {
        // page 1
        {"パンや", shop(rgb(0xd98c3a), rgb(0xf6e3c0), "1f35e", "パン")},
        {"さかなや", shop(rgb(0x2a7fd0), rgb(0xe0eef8), "1f41f", "さかな")},
        {"やおや", shop(rgb(0x3aa040), rgb(0xeef6d8), "1f955", "やおや")},
        {"にくや", shop(rgb(0xc02030), rgb(0xf8e0e0), "1f969", "にく")},
        {"はなや", shop(rgb(0xf080b0), rgb(0xfff0f6), "1f490", "はな")},
        {"ほんや", shop(rgb(0x6a4a2a), rgb(0xf0e8d8), "1f4da", "本")},
        {"おもちゃや", shop(rgb(0xf0a000), rgb(0xfff4d0), "1f9f8", "おもちゃ")},
        {"ケーキや", shop(rgb(0xe060a0), rgb(0xfff0e8), "1f382", "ケーキ")},
        {"ラーメンや", shop(rgb(0xd03020), rgb(0xfff0d0), "1f35c", "ラーメン")},
        {"すしや", shop(rgb(0x203060), rgb(0xf4f0e0), "1f363", "すし")},
        {"くつや", shop(rgb(0x8050c0), rgb(0xf0e8f8), "1f45f", "くつ")},
        {"ようふくや", shop(rgb(0x30a0a0), rgb(0xe0f6f4), "1f457", "ふく")},
        {"くすりや", shop(rgb(0x20a060), rgb(0xe8f8f0), "1f48a", "くすり")},
        {"でんきや", shop(rgb(0x404850), rgb(0xe8eaf0), "1f4fa", "でんき")},
        {"じてんしゃや", shop(rgb(0x1060c0), rgb(0xf0f0f0), "1f6b2", "じてんしゃ")},
        {"きっさてん", shop(rgb(0x7a4a20), rgb(0xf4e8d8), "2615", "きっさ")},
        {"とこや", shop(rgb(0xd02030), rgb(0xf0f4ff), "1f488", "とこや")},
        {"ぶんぼうぐや", shop(rgb(0x3070e0), rgb(0xfffbe0), "1f4cf,270f", "ぶんぐ")},
        {"こめや", shop(rgb(0x907040), rgb(0xfaf4e0), "1f359", "おこめ")},
        {"スーパー", shop(rgb(0xf05020), rgb(0xfff8e8), "1f6d2", "スーパー")},
        {"わがしや", shop(rgb(0x60308a), rgb(0xf6f0e0), "1f361,1f375", "わがし")},
        {"めがねや", shop(rgb(0x505060), rgb(0xf0f0f4), "1f453", "めがね")},
        {"とけいや", shop(rgb(0xb08020), rgb(0xfaf4e0), "23f0", "とけい")},
        {"スポーツてん", shop(rgb(0x1a9a50), rgb(0xe8f8ee), "26bd", "スポーツ")},
        {"がっきや", shop(rgb(0x802040), rgb(0xf8ecf0), "1f3b8", "がっき")},
        {"ペットショップ", shop(rgb(0xf08040), rgb(0xfff2e4), "1f436", "ペット")},
        {"おそばや", shop(rgb(0x404030), rgb(0xf4efe0), "1f372", "そば")},
        {"たこやきや", shop(rgb(0xe07020), rgb(0xfff0d8), "1f419", "たこやき")},
        {"アイスクリームや", shop(rgb(0x60b0e0), rgb(0xf0faff), "1f368", "アイス")},
        {"コンビニ", E("1f3ea")},
        // page 2
        {"いえ", E("1f3e0")},
        {"にわのあるいえ", E("1f3e1")},
        {"２かいだてのいえ", building("house2")},
        {"マンション", building("mansion")},
        {"アパート", building("apart")},
        {"ビル", building("tower", "かいしゃ")},
        {"がっこう", E("1f3eb")},
        {"ようちえん", building("kinder", "ようちえん", "1f9d2")},
        {"えき", building("station", "えき", "1f683")},
        {"こうばん", building("koban", "交番", "1f46e")},
        {"しょうぼうしょ", building("fire", "しょうぼうしょ", "1f692")},
        {"びょういん", E("1f3e5")},
        {"ゆうびんきょく", E("1f3e3")},
        {"ぎんこう", E("1f3e6")},
        {"しやくしょ", building("cityhall", "しやくしょ")},
        {"としょかん", building("library", "としょかん", "1f4d6")},
        {"こうみんかん", building("hall", "こうみんかん")},
        {"たいいくかん", building("gym", "たいいくかん", "1f3c0")},
        {"スタジアム", E("1f3df")},
        {"おてら", building("temple")},
        {"じんじゃ", E("26e9")},
        {"おしろ", E("1f3ef")},
        {"こうえん", building("park", "こうえん")},
        {"せんとう", building("sento", "ゆ", "2668")},
        {"ガソリンスタンド", building("gas", "ガソリン", "26fd")},
        {"ちゅうしゃじょう", building("parking")},
        {"こうじょう", E("1f3ed")},
        {"ホテル", E("1f3e8")},
        {"デパート", E("1f3ec")},
        {"かんらんしゃ", E("1f3a1")},
    };
}

// ------------------------------------------------------------ rendering

// Small amounts of anti-aliasing against the white ground are snapped to
// white, so a stamp does not carry a faint halo onto the map.
void snapNearWhite(QImage &img, const QRect &r) {
    // Both loops include the bottom and right edges, because a QRect's bottom() and right() name
    // its last pixel, not the one after it.
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            // A pixel becomes pure white only when every channel is at least 246: (250, 248, 246)
            // is snapped, but (255, 250, 236), the kCream ink, is left alone because its blue is
            // below the bound, so cream surfaces stay inside the silhouette.
            const QRgb c = img.pixel(x, y);
            if (qRed(c) >= 246 && qGreen(c) >= 246 && qBlue(c) >= 246)
                img.setPixel(x, y, qRgb(255, 255, 255));
        }
}

// Paints one stamp on a size × size white square and returns the snapped result. The atlases use
// sizes 32 and 64, and the @2x images use 64 and 128.
QImage renderCell(const Draw &draw, int size) {
    // RGB32 carries no transparency, so white is the only way a cell can mark background, and
    // maskOf depends on that.
    QImage cell(size, size, QImage::Format_RGB32);
    cell.fill(Qt::white);
    {
        // The painter lives in its own block, so painting is finished before snapNearWhite reads
        // and writes pixels of the same image.
        QPainter p(&cell);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        // The Draw receives the whole cell as its target rectangle; any margin is left to the
        // drawing itself.
        draw(p, QRectF(0, 0, size, size));
    }
    // Snapping has to come after painting and before maskOf, so that faint anti-aliased edges
    // count as background rather than as part of the figure.
    snapNearWhite(cell, cell.rect());
    return cell;
}

// The silhouette: every non-white pixel, plus white pixels that cannot be
// reached from the cell border through white (holes inside the figure).
QImage maskOf(const QImage &cell) {
    // A flood fill over a flag per pixel: each pure-white pixel on the border is a seed, and the
    // fill spreads through pure white to the four neighbours only. Whatever the fill never reaches
    // is figure.
    const int w = cell.width(), h = cell.height();
    // One flag per pixel, indexed y * w + x; a 1 means white and reachable from the border.
    std::vector<char> outside(w * h, 0);
    std::vector<int> stack;
    // The alpha byte is masked off, so only an exact 0xffffff counts as white; one step short,
    // such as 0xfffffe, already counts as figure.
    auto white = [&](int x, int y) { return (cell.pixel(x, y) & 0xffffff) == 0xffffff; };
    // Marks a pixel before pushing it, so no index enters the stack twice and the fill ends after
    // at most w * h pushes.
    auto seed = [&](int x, int y) {
        if (white(x, y) && !outside[y * w + x]) {
            outside[y * w + x] = 1;
            stack.push_back(y * w + x);
        }
    };
    // Top and bottom rows first, then left and right columns. Corners are offered twice, but the
    // outside flag turns the second offer away.
    for (int x = 0; x < w; ++x)
        seed(x, 0), seed(x, h - 1);
    for (int y = 0; y < h; ++y)
        seed(0, y), seed(w - 1, y);
    // An explicit stack instead of recursion, so a fully white 64 × 64 or 128 × 128 cell cannot
    // run the call stack out of room.
    while (!stack.empty()) {
        const int i = stack.back();
        stack.pop_back();
        const int x = i % w, y = i / w;
        // Each neighbour is checked against the edge, so indices never wrap from one row into the
        // next. Diagonal steps are never taken: a white pixel that touches the outside only at a
        // corner stays black in the mask.
        if (x > 0) seed(x - 1, y);
        if (x < w - 1) seed(x + 1, y);
        if (y > 0) seed(x, y - 1);
        if (y < h - 1) seed(x, y + 1);
    }
    // White marks background and black marks the silhouette. A blank cell gives an all-white mask,
    // and a cell with no white pixel on its border gives an all-black one.
    QImage m(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            m.setPixel(x, y, outside[y * w + x] ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
    return m;
}

// Copies src pixel by pixel with its top-left at (x0, y0). It does no clipping of its own, so
// callers pick offsets that keep the whole of src inside dst.
void blit(QImage &dst, const QImage &src, int x0, int y0) {
    for (int y = 0; y < src.height(); ++y)
        for (int x = 0; x < src.width(); ++x)
            dst.setPixel(x0 + x, y0 + y, src.pixel(x, y));
}

// Every atlas, mask and @2x image starts white. The one-pixel lanes that the 33- and 66-pixel cell
// pitch leaves between 32- and 64-pixel cells therefore stay background.
QImage newSheet(int w, int h) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::white);
    return img;
}

// Reports a failed write and returns false instead of stopping, so main goes on writing the other
// files and only its exit code shows the failure.
bool save(const QImage &img, const QString &path) {
    // True colour without alpha, as the atlas format asks.
    if (!img.convertToFormat(QImage::Format_RGB888).save(path, "PNG")) {
        std::fprintf(stderr, "stampgen: cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("wrote %s\n", qPrintable(path));
    return true;
}

// Asks for the family by name; main registers the IPA Gothic file at startup so this name can be
// found.
QFont captionFont(int px) {
    QFont f("IPAGothic");
    f.setPixelSize(px);
    f.setBold(true);
    return f;
}

// Contact sheet: the atlas at 2x with each category caption over its two columns.
QImage contactSmall(const QImage &atlas, const std::vector<Category> &cats, const QString &title) {
    // The 64-pixel top band holds the title and the row of category captions. The atlas is drawn
    // at twice its size below it, with a 16-pixel margin at the sides and the foot: a 738 × 332
    // atlas gives a 1508 × 744 sheet.
    const int top = 64, left = 16;
    QImage out(left * 2 + atlas.width() * 2, top + atlas.height() * 2 + 16, QImage::Format_RGB32);
    out.fill(QColor(235, 235, 235));
    QPainter p(&out);
    p.setFont(captionFont(18));
    p.setPen(Qt::black);
    p.drawText(QRect(left, 4, out.width(), 26), Qt::AlignLeft | Qt::AlignVCenter, title);
    // One colour per category, indexed by category position; there are eleven, the same count main
    // requires of each sheet.
    static const QColor labelColours[] = {rgb(0xffff80), rgb(0x80ff80), rgb(0xc0c0c0), rgb(0xffff80),
                                          rgb(0x00ffff), rgb(0xffff00), rgb(0xc04000), rgb(0x00ff00),
                                          rgb(0xff80ff), rgb(0x00ff00), rgb(0x00ffff)};
    p.setFont(captionFont(14));
    for (int i = 0; i < int(cats.size()); ++i) {
        // The 132-pixel pitch is two 33-pixel atlas columns at twice the size, so each caption
        // box, inset by 2 and 126 wide, sits over its own category's pair of columns.
        const QRect r(left + i * 132 + 2, 34, 126, 24);
        p.fillRect(r, labelColours[i]);
        p.setPen(Qt::black);
        p.drawRect(r.adjusted(0, 0, -1, -1));
        p.drawText(r, Qt::AlignCenter, QString::fromUtf8(cats[i].caption));
    }
    p.drawImage(QRect(left, top, atlas.width() * 2, atlas.height() * 2), atlas);
    return out;
}

// Same frame as contactSmall, with a 40-pixel top band that holds only the title, since the big
// stamps have no categories.
QImage contactBig(const QImage &atlas) {
    const int top = 40, left = 16;
    QImage out(left * 2 + atlas.width() * 2, top + atlas.height() * 2 + 16, QImage::Format_RGB32);
    out.fill(QColor(235, 235, 235));
    QPainter p(&out);
    p.setFont(captionFont(18));
    p.setPen(Qt::black);
    p.drawText(QRect(left, 4, out.width(), 30), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("大きなスタンプ (１ページ: 左の６列 / ２ページ: 右の６列)"));
    p.drawImage(QRect(left, top, atlas.width() * 2, atlas.height() * 2), atlas);
    p.setPen(QPen(QColor(255, 0, 0), 2));
    // The red rule at 768 sheet pixels, which is six 64-pixel columns at twice the size, splits
    // the first page's columns from the second's, as the title says.
    p.drawLine(left + 768, top, left + 768, top + atlas.height() * 2);
    return out;
}

// Compares every pair, so n cells cost n(n - 1) / 2 comparisons, and reports each identical pair
// rather than stopping at the first. Only pixel-for-pixel equality of the cells handed in is
// caught; near misses are left to reportClosest.
bool checkUnique(const QList<QImage> &cells, const QStringList &names) {
    bool ok = true;
    for (int i = 0; i < cells.size(); ++i)
        for (int j = i + 1; j < cells.size(); ++j)
            if (cells[i] == cells[j]) {
                std::fprintf(stderr, "stampgen: %s and %s are identical\n", qPrintable(names[i]), qPrintable(names[j]));
                ok = false;
            }
    return ok;
}

// How far apart two stamps look: the RMS colour difference (0-255) of the
// two cells shrunk to 16 x 16 by averaging, the size at which a child takes
// in a stamp at a glance on the palette.
std::vector<float> glance(const QImage &cell) {
    // Each of the 16 × 16 samples averages an f × f block: f is 2 for 32-pixel cells and 4 for
    // 64-pixel ones. Any width left over after dividing by 16 is ignored.
    const int f = cell.width() / 16;
    std::vector<float> v;
    // Three averages per sample, red, green and blue, give 768 floats. They are stored row by row,
    // the layout glanceDistance compares index by index.
    v.reserve(16 * 16 * 3);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            float r = 0, g = 0, b = 0;
            for (int j = 0; j < f; ++j)
                for (int i = 0; i < f; ++i) {
                    const QRgb c = cell.pixel(x * f + i, y * f + j);
                    r += qRed(c), g += qGreen(c), b += qBlue(c);
                }
            // Dividing by f * f turns the block sums into averages, keeping every entry within 0
            // to 255 whatever the cell size.
            v.insert(v.end(), {r / (f * f), g / (f * f), b / (f * f)});
        }
    return v;
}

// Root of the mean squared difference over all entries, which assumes both vectors come from cells
// of the same size. If two glances differ by 255 in a quarter of their entries and match
// elsewhere, the result is sqrt(255² / 4) = 127.5.
double glanceDistance(const std::vector<float> &a, const std::vector<float> &b) {
    double s = 0;
    for (size_t k = 0; k < a.size(); ++k)
        s += double(a[k] - b[k]) * (a[k] - b[k]);
    return std::sqrt(s / a.size());
}

// Lists the closest pairs of a sheet, for the artist to look at side by side.
void reportClosest(const QString &title, const QList<QImage> &cells, const QStringList &names, int count) {
    // One candidate pair: its distance and the indexes of its two cells in cells and names.
    struct Pair {
        double d;
        int i, j;
    };
    // Every glance is computed once up front, so the pair loop below only compares vectors and
    // never reads pixels.
    std::vector<std::vector<float>> g;
    for (const QImage &c : cells)
        g.push_back(glance(c));
    // A sheet of 220 cells gives 24,090 pairs and the sixty big stamps give 1,770, all kept so
    // that they can be sorted.
    std::vector<Pair> pairs;
    for (int i = 0; i < cells.size(); ++i)
        for (int j = i + 1; j < cells.size(); ++j)
            pairs.push_back({glanceDistance(g[i], g[j]), i, j});
    // Ascending distance, so the most alike pairs come first; pairs at equal distance keep no set
    // order.
    std::sort(pairs.begin(), pairs.end(), [](const Pair &a, const Pair &b) { return a.d < b.d; });
    std::printf("closest pairs of %s:\n", qPrintable(title));
    // When count is 0, for example because STAMPGEN_CLOSEST is unset, only the heading is printed.
    for (int k = 0; k < count && k < int(pairs.size()); ++k)
        std::printf("  %5.1f  %s / %s\n", pairs[k].d, qPrintable(names[pairs[k].i]), qPrintable(names[pairs[k].j]));
}

} // namespace

int main(int argc, char **argv) {
    // With no display, Qt is pointed at its offscreen platform, unless the caller has already
    // picked a platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Font loading and text painting need a QGuiApplication to exist before any drawing starts.
    QGuiApplication app(argc, argv);
    QFontDatabase::addApplicationFont("/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf");

    // An argument names the art directory; without one, the directory above STAMPGEN_DIR is used.
    const QString artDir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(STAMPGEN_DIR "/..");
    setEmojiDir(QStringLiteral(STAMPGEN_DIR "/node_modules/@twemoji/svg"));
    // A single code point stands as a probe: if its file is missing, the whole emoji folder is
    // taken as absent and nothing is written.
    if (!emojiExists("1f3e0")) {
        std::fprintf(stderr, "stampgen: emoji not found; run `npm ci` in art/stampgen first\n");
        return 1;
    }
    // mkpath creates any missing parent folders and succeeds when the folder already exists.
    QDir().mkpath(artDir + "/stamps");
    QDir().mkpath(artDir + "/contact");

    bool ok = true;
    QList<QImage> allSmall;
    QStringList allNames;
    // qEnvironmentVariableIntValue returns 0 when the variable is unset or not a number, and 0
    // turns the closeness lists down to bare headings.
    const int reportCount = qEnvironmentVariableIntValue("STAMPGEN_CLOSEST");
    // Both sheets are built before any drawing, so a category count that is wrong for the second
    // sheet is reported only after sheet 0's files have been written.
    const std::vector<Category> sheets[2] = {sheet0(), sheet1()};
    for (int s = 0; s < 2; ++s) {
        const auto &cats = sheets[s];
        if (cats.size() != 11) {
            std::fprintf(stderr, "stampgen: sheet %d has %zu categories\n", s, cats.size());
            return 1;
        }
        // The stamp atlas, its mask and the doubled view share the same grid of 22 columns and 10
        // rows of cells. Only the pixel pitch changes, 33 or 66.
        QImage stamps = newSheet(738, 332), masks = newSheet(728, 332);
        // The sheet as the stamp window shows it on a screen scaled to 150 % and more.
        QImage shown = newSheet(738 * 2, 332 * 2);
        // Only this sheet's cells and names, for its own closeness report; allSmall keeps the
        // cells of both sheets for the uniqueness check.
        QList<QImage> sheetCells;
        QStringList sheetNames;
        for (int i = 0; i < 11; ++i) {
            if (cats[i].stamps.size() != 20) {
                std::fprintf(stderr, "stampgen: %s has %zu stamps\n", cats[i].caption, cats[i].stamps.size());
                return 1;
            }
            for (int j = 0; j < 20; ++j) {
                // Row by row across the category's two columns.
                const int n = 2 * i + j % 2, m = j / 2;
                const QImage cell = renderCell(cats[i].stamps[j].draw, 32);
                blit(stamps, cell, 33 * n, 33 * m);
                // The mask is built from the same 32-pixel cell as the atlas, so mask pixels line
                // up one for one with atlas pixels.
                blit(masks, maskOf(cell), 33 * n, 33 * m);
                // The 64-pixel cell is drawn afresh rather than scaled up from the 32-pixel one,
                // so it keeps its own detail.
                blit(shown, renderCell(cats[i].stamps[j].draw, 64), 66 * n, 66 * m);
                allSmall << cell;
                allNames << QString::fromUtf8(cats[i].stamps[j].name);
                sheetCells << cell;
                // Names in this report carry the category caption, since the same name can appear
                // in more than one category or sheet.
                sheetNames << QString::fromUtf8(cats[i].caption) + ":" + allNames.back();
            }
        }
        reportClosest(QString("sheet %1").arg(s), sheetCells, sheetNames, reportCount);
        ok &= save(stamps, artDir + QString("/stamps/stamp%1.png").arg(s));
        ok &= save(masks, artDir + QString("/stamps/stampmask%1.png").arg(s));
        ok &= save(shown, artDir + QString("/stamps/stamp%1@2x.png").arg(s));
        ok &= save(contactSmall(stamps, cats, s == 0 ? QStringLiteral("スタンプ シート０") : QStringLiteral("スタンプ シート１")),
                   artDir + QString("/contact/stamps%1.png").arg(s));
    }
    // Runs across both sheets together, so a cell repeated between sheet 0 and sheet 1 is caught
    // as well.
    ok &= checkUnique(allSmall, allNames);

    const auto big = bigStamps();
    if (big.size() != 60) {
        std::fprintf(stderr, "stampgen: %zu big stamps\n", big.size());
        return 1;
    }
    // Twelve columns by five rows of 64 pixels make up the 768 × 320 atlas.
    QImage bigAtlas = newSheet(768, 320), bigMask = newSheet(768, 320);
    QImage bigShown = newSheet(768 * 2, 320 * 2);
    QList<QImage> bigCells;
    QStringList bigNames;
    for (int j = 0; j < 60; ++j) {
        // Page by page: the chooser shows six columns at a time.
        const int page = j / 30, k = j % 30;
        // Page 1 fills columns 0 to 5 and page 2 columns 6 to 11. For instance j = 37 is page 1, k
        // = 7, giving column 7 and row 1, so its cell starts at (448, 64).
        const int n = page * 6 + k % 6, m = k / 6;
        const QImage cell = renderCell(big[j].draw, 64);
        blit(bigAtlas, cell, 64 * n, 64 * m);
        blit(bigMask, maskOf(cell), 64 * n, 64 * m);
        blit(bigShown, renderCell(big[j].draw, 128), 128 * n, 128 * m);
        bigCells << cell;
        bigNames << QString::fromUtf8(big[j].name);
    }
    // The big stamps are checked only among themselves, at 64 pixels, not against the small
    // sheets.
    ok &= checkUnique(bigCells, bigNames);
    reportClosest("the big stamps", bigCells, bigNames, reportCount);
    ok &= save(bigAtlas, artDir + "/stamps/bigstamp.png");
    ok &= save(bigMask, artDir + "/stamps/bigstampmask.png");
    ok &= save(bigShown, artDir + "/stamps/bigstamp@2x.png");
    ok &= save(contactBig(bigAtlas), artDir + "/contact/bigstamps.png");
    // The exit code is nonzero if any file failed to save or any duplicate was found, even though
    // every other file was still written.
    return ok ? 0 : 1;
}
