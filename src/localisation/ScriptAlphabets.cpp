#include "localisation/ScriptAlphabets.h"

namespace scrappers {

// The Russian letters in alphabetical order.
const std::u16string kAlphabetRU =
    u"абвгдеёжзийклмнопрстуфхцчшщъыьэюя";

// The 28 letters in alphabetical order, hamza forms and ta marbuta, lam-alef pairs, the question
// mark, comma and semicolon, then shadda combined with each short vowel, sukun and tanwin.
const std::u16string kAlphabetAR =
    u"ابتثجحخدذرزسشصضطظعغفقكلمنهويءآأؤإئٱةلالآ"
    u"لألإ؟،؛ًٌٍَُِّّّّّّّْ";

// Basic characters (mostly the traditional radicals) in code-point order, then common ones.
const std::u16string kAlphabetZH =
    u"一丁七九了二人儿入八几刀力勹匕十卜又口囗土士夂夊大女子宀寸小尢尸屮山巛工己巾干幺"
    u"广廴廾弋弓彐彡彳心戈戶手支攴文斗斤方无日曰月木欠止歹殳毋比毛氏气水火爪父爻爿片牙"
    u"牛犬玄玉瓜瓦甘生用田疋疒癶白皮皿目矛矢石示禸禾穴立竹米糸缶网羊羽老而耒耳聿肉臣自"
    u"至臼舌舛舟艮色艸虍虫血行衣襾見角言谷豆豕豸貝赤走足身車辛辰辵邑酉釆里金長門阜隶隹"
    u"雨靑非面革韋韭音頁風飛食首香馬骨高髟鬥鬯鬲鬼魚鳥鹵鹿麥麻黃黍黑黹黽鼎鼓鼠鼻齊齒龍"
    u"龜龠的是我你他她们这那有在不和很好中国会来说要就";

// The numerals one to ten, hundred, thousand, ten thousand and hundred million, then common
// simplified characters.
const std::u16string kAlphabetCN =
    u"一二三四五六七八九十百千万亿的是不了人我在有他这中大来上国个到说们为子和你地出道"
    u"也时年得就那要下以生会自着去之过家学对可她里后小么心多天而能好都然没日于起还发成"
    u"事只作当想看文无开手用主行方又如前所本见经头面公同已老从动两长知民样现分将外但身"
    u"些与高意进把法此实回理美点月明其种声全工己话儿者向情部正名定女问力机给等几很业最"
    u"间新什打便位因重被走电第门相次";

// Independent vowels, consonants, avagraha, dependent vowel signs, anusvara and visarga.
const std::u16string kAlphabetHI =
    u"अआइईउऊऋएऐओऔकखगघचछजझटठडढतथदधनपफबभमयरलवशषस"
    u"हऽािीुूृेैोौंः";

}  // namespace scrappers
