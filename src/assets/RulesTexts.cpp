// The rules pages' texts, in language order: English, Russian, German, French, Spanish,
// Portuguese, Italian. The button names quoted here are those of the round screen, and the
// category names those of the category menu.

#include "assets/RulesArt.h"

namespace assets {

// Holds the wording of the rules screen as constant tables, with no logic of its own. buildPage in
// RulesArt.cpp takes the title and the body for a page by page - 1, so page 3 reads entry 2 of
// both tables, and the two must stay in the same page order. Inside an entry the position alone
// picks the language, so a new text must go into the same slot everywhere. The header's extern
// declarations give these constants external linkage; without that include, namespace-scope
// constants would be private to this unit and RulesArt.cpp would not link.
const Texts kRulesTitle[rules::kPages] = {
    {"How to play", "Как играть", "So wird gespielt", "Comment jouer", "Cómo se juega", "Como jogar",
     "Come si gioca"},
    {"Points and rounds", "Очки и раунды", "Punkte und Runden", "Points et manches", "Puntos y rondas",
     "Pontos e rodadas", "Punti e round"},
    {"Eight categories", "Восемь категорий", "Acht Kategorien", "Huit catégories", "Ocho categorías",
     "Oito categorias", "Otto categorie"},
    {"Thank you!", "Спасибо!", "Danke!", "Merci\u00a0!", "¡Gracias!", "Obrigado!", "Grazie!"},
};

const Texts kRulesBody[rules::kPages] = {
    // How a turn goes.
    {"Pass the phone around: it’s the turn of the player whose name is on the screen.\n\n"
     "1. Tap “Draw a card”. The card flips over and sets a task: name three things of a kind.\n"
     "2. Ready? Tap “Start!”. Five seconds tick away, one tick a second, and a gong ends the time.\n"
     "3. Before the gong, say your three answers out loud.\n"
     "4. Then the whole group judges: did you make it? Tap “Yes” or “No”.\n\n"
     "Swipe left to read on.",

     "Передавайте телефон по кругу: ходит тот, чьё имя на экране.\n\n"
     "1. Нажмите «Тянуть карту». Карточка перевернётся и даст задание: назвать три вещи на тему.\n"
     "2. Готовы? Жмите «Поехали!». Пять секунд тикают, щелчок за щелчком, а в конце звучит гонг.\n"
     "3. До гонга назовите вслух свои три ответа.\n"
     "4. Потом решает вся компания: справился или нет? Нажмите «Да» или «Нет».\n\n"
     "Листайте влево, чтобы читать дальше.",

     "Reicht das Handy herum: Dran ist, wessen Name auf dem Bildschirm steht.\n\n"
     "1. Tippe auf „Karte ziehen“. Die Karte dreht sich um und stellt eine Aufgabe: Nenne drei Dinge zu "
     "einem Thema.\n"
     "2. Bereit? Tippe auf „Los geht’s!“. Fünf Sekunden ticken herunter, jede Sekunde ein Tick, und ein "
     "Gong beendet die Zeit.\n"
     "3. Sag deine drei Antworten laut, bevor der Gong ertönt.\n"
     "4. Dann urteilt die ganze Runde: Geschafft? Tippt auf „Ja“ oder „Nein“.\n\n"
     "Nach links wischen zum Weiterlesen.",

     "Faites passer le téléphone\u00a0: c’est à celui dont le nom s’affiche de jouer.\n\n"
     "1. Touchez «\u00a0Tirer une carte\u00a0». La carte se retourne et lance un défi\u00a0: citer trois "
     "choses d’un même genre.\n"
     "2. Prêt\u00a0? Touchez «\u00a0C’est parti\u00a0!\u00a0». Cinq secondes s’égrènent, un tic par "
     "seconde, puis un gong sonne la fin.\n"
     "3. Avant le gong, donnez vos trois réponses à voix haute.\n"
     "4. Ensuite, tout le groupe juge\u00a0: réussi ou pas\u00a0? Touchez «\u00a0Oui\u00a0» ou "
     "«\u00a0Non\u00a0».\n\n"
     "Balayez vers la gauche pour la suite.",

     "El teléfono pasa de mano en mano: juega quien tenga su nombre en la pantalla.\n\n"
     "1. Toca «Sacar carta». La carta se da la vuelta y te pone un reto: decir tres cosas de un tipo.\n"
     "2. ¿Listo? Toca «¡Adelante!». Corren cinco segundos, un tic por segundo, y un gong marca el final.\n"
     "3. Antes del gong, di en voz alta tus tres respuestas.\n"
     "4. Luego decide todo el grupo: ¿lo lograste? Toca «Sí» o «No».\n\n"
     "Desliza a la izquierda para seguir leyendo.",

     "O celular passa de mão em mão: joga quem estiver com o nome na tela.\n\n"
     "1. Toque em “Tirar carta”. A carta vira e traz um desafio: dizer três coisas de um tipo.\n"
     "2. Pronto? Toque em “Valendo!”. Cinco segundos vão passando, um tique por segundo, e um gongo marca "
     "o fim.\n"
     "3. Antes do gongo, diga em voz alta as suas três respostas.\n"
     "4. Depois, o grupo todo decide: conseguiu ou não? Toque em “Sim” ou “Não”.\n\n"
     "Deslize para a esquerda para continuar.",

     "Il telefono passa di mano in mano: tocca a chi ha il suo nome sullo schermo.\n\n"
     "1. Tocca «Pesca una carta». La carta si gira e lancia una sfida: nominare tre cose di un certo tipo.\n"
     "2. Pronto? Tocca «Via!». Scorrono cinque secondi, un tic al secondo, e un gong segna la fine.\n"
     "3. Prima del gong, di’ ad alta voce le tue tre risposte.\n"
     "4. Poi decide tutto il gruppo: ce l’hai fatta? Tocca «Sì» o «No».\n\n"
     "Scorri verso sinistra per continuare."},

    // Scoring, rounds and the round count.
    {"Every “Yes” earns the player one point; a “No” earns nothing.\n\n"
     "In a round everyone has one turn, in the order of the player list. After each round you see "
     "everyone’s score.\n\n"
     "Before the game, add the players (two or more) and choose how many rounds to play: from 5 to 50, "
     "in steps of 5. It starts at 15.\n\n"
     "After the last round, whoever has the most points wins!",

     "За каждое «Да» игрок получает одно очко, за «Нет» — ничего.\n\n"
     "В раунде каждый ходит по одному разу, в порядке списка игроков. После каждого раунда видно, у кого "
     "сколько очков.\n\n"
     "Перед игрой добавьте игроков (от двух) и выберите число раундов: от 5 до 50, с шагом 5. Сначала "
     "стоит 15.\n\n"
     "После последнего раунда побеждает тот, у кого больше всех очков!",

     "Jedes „Ja“ bringt einen Punkt, ein „Nein“ bringt nichts.\n\n"
     "In einer Runde ist jeder einmal dran, in der Reihenfolge der Spielerliste. Nach jeder Runde seht "
     "ihr den Punktestand aller.\n\n"
     "Vor dem Spiel fügt ihr die Spieler hinzu (mindestens zwei) und wählt die Zahl der Runden: 5 bis 50, "
     "in Fünferschritten. Voreingestellt sind 15.\n\n"
     "Nach der letzten Runde gewinnt, wer die meisten Punkte hat!",

     "Chaque «\u00a0Oui\u00a0» rapporte un point au joueur, un «\u00a0Non\u00a0» ne rapporte rien.\n\n"
     "Dans une manche, chacun joue une fois, dans l’ordre de la liste des joueurs. Après chaque manche, "
     "les scores de tous s’affichent.\n\n"
     "Avant la partie, ajoutez les joueurs (deux au moins) et choisissez le nombre de manches\u00a0: "
     "de 5 à 50, de cinq en cinq. Au départ, il y en a 15.\n\n"
     "Après la dernière manche, celui qui a le plus de points gagne\u00a0!",

     "Cada «Sí» le da un punto al jugador; un «No», ninguno.\n\n"
     "En una ronda, cada jugador tiene un turno, en el orden de la lista. Después de cada ronda se ven los "
     "puntos de todos.\n\n"
     "Antes de jugar, añade a los jugadores (al menos dos) y elige cuántas rondas jugar: de 5 a 50, de "
     "cinco en cinco. Al principio son 15.\n\n"
     "Tras la última ronda, ¡gana quien tenga más puntos!",

     "Cada “Sim” vale um ponto para o jogador; um “Não” não vale nada.\n\n"
     "Em uma rodada, cada um joga uma vez, na ordem da lista de jogadores. Depois de cada rodada, aparece "
     "a pontuação de todos.\n\n"
     "Antes do jogo, adicione os jogadores (pelo menos dois) e escolha quantas rodadas jogar: de 5 a 50, "
     "de cinco em cinco. No início são 15.\n\n"
     "Depois da última rodada, vence quem tiver mais pontos!",

     "Ogni «Sì» vale un punto per il giocatore; un «No» non vale niente.\n\n"
     "In un round gioca una volta ciascuno, nell’ordine della lista dei giocatori. Dopo ogni round "
     "compaiono i punteggi di tutti.\n\n"
     "Prima della partita aggiungete i giocatori (almeno due) e scegliete quanti round giocare: da 5 a 50, "
     "di cinque in cinque. All’inizio sono 15.\n\n"
     "Dopo l’ultimo round vince chi ha più punti!"},

    // The categories.
    {"The tasks come from eight categories: Basics, Big Pack, Music, Kids, Grown-ups, Just for Fun, School "
     "and Nature.\n\n"
     "Before each game, switch on the ones you like. At least one always stays on; at first only “Basics” "
     "is on. Your choice carries over to the next game.\n\n"
     "Got an idea or found a mistake? Write to us!",

     "Задания берутся из восьми категорий: Основные, Большой набор, Музыка, Для детей, Для взрослых, "
     "Веселье, Школа и Природа.\n\n"
     "Перед каждой игрой включите те, что по душе. Хотя бы одна всегда остаётся включённой; сначала "
     "включены только «Основные». Выбор остаётся и для следующих игр.\n\n"
     "Есть идея или нашли ошибку? Напишите нам!",

     "Die Aufgaben stammen aus acht Kategorien: Basis, Großes Paket, Musik, Für Kinder, Für Erwachsene, "
     "Spaß, Schule und Natur.\n\n"
     "Schaltet vor jedem Spiel ein, worauf ihr Lust habt. Mindestens eine bleibt immer an; zu Beginn ist "
     "nur „Basis“ an. Eure Auswahl gilt auch für die nächsten Spiele.\n\n"
     "Eine Idee oder einen Fehler gefunden? Schreib uns!",

     "Les défis viennent de huit catégories\u00a0: Les bases, Grand paquet, Musique, Enfants, Pour adultes, "
     "Pour rire, École et Nature.\n\n"
     "Avant chaque partie, activez celles qui vous plaisent. Il en reste toujours au moins une\u00a0; au "
     "départ, seule «\u00a0Les bases\u00a0» est activée. Votre choix vaut aussi pour les parties suivantes.\n\n"
     "Une idée ou une erreur repérée\u00a0? Écrivez-nous\u00a0!",

     "Los retos salen de ocho categorías: Lo básico, Paquete grande, Música, Niños, Para adultos, "
     "Diversión, Escuela y Naturaleza.\n\n"
     "Antes de cada partida, activa las que más te gusten. Siempre queda al menos una activada; al "
     "principio solo está «Lo\u00a0básico». Tu elección se mantiene en las siguientes partidas.\n\n"
     "¿Tienes una idea o encontraste un error? ¡Escríbenos!",

     "Os desafios vêm de oito categorias: O básico, Pacote grande, Música, Crianças, Para adultos, "
     "Diversão, Escola e Natureza.\n\n"
     "Antes de cada partida, ative as que preferir. Pelo menos uma fica sempre ligada; no começo, só "
     "“O\u00a0básico” está ligada. A escolha continua valendo nas próximas partidas.\n\n"
     "Teve uma ideia ou achou um erro? Fale com a gente!",

     "Le sfide arrivano da otto categorie: Le basi, Pacchetto grande, Musica, Bambini, Per adulti, "
     "Divertimento, Scuola e Natura.\n\n"
     "Prima di ogni partita attivate quelle che preferite. Almeno una resta sempre attiva; all’inizio c’è "
     "solo «Le\u00a0basi». La scelta vale anche per le partite successive.\n\n"
     "Hai un’idea o hai trovato un errore? Scrivici!"},

    // Thanks and a rating.
    {"Thanks for picking Blurt!\n\n"
     "If you enjoy it, please give it a rating: it takes a moment and helps us a lot.\n\n"
     "Now gather your friends and let’s play!",

     "Спасибо, что выбрали Blurt!\n\n"
     "Если игра вам нравится, поставьте ей оценку: это займёт минутку и очень нам поможет.\n\n"
     "А теперь зовите друзей — играем!",

     "Danke, dass ihr Blurt spielt!\n\n"
     "Wenn euch das Spiel gefällt, bewertet es bitte – das dauert nur einen Moment und hilft uns sehr.\n\n"
     "Und jetzt: Freunde zusammentrommeln und los!",

     "Merci d’avoir choisi Blurt\u00a0!\n\n"
     "Si le jeu vous plaît, donnez-lui une note\u00a0: cela ne prend qu’un instant et nous aide "
     "beaucoup.\n\n"
     "Maintenant, réunissez vos amis et à vous de jouer\u00a0!",

     "¡Gracias por elegir Blurt!\n\n"
     "Si te gusta, valóralo, por favor: es un momento y nos ayuda muchísimo.\n\n"
     "Y ahora, reúne a tus amigos: ¡a jugar!",

     "Obrigado por escolher o Blurt!\n\n"
     "Se você está curtindo, deixe a sua avaliação: leva só um instante e ajuda muito.\n\n"
     "Agora chame a galera e bora jogar!",

     "Grazie per aver scelto Blurt!\n\n"
     "Se il gioco ti piace, lascia una valutazione: basta un attimo e ci aiuta tantissimo.\n\n"
     "E ora chiama gli amici: si gioca!"},
};

// Labels of butExit. buildVariantButton loops over exactly seven entries and puts entry i on frame
// i + 1: "Got it!" is entry 0 on frame 1, "Ho capito!" entry 6 on frame 7. Changing the number of
// languages means changing that loop and the clip's frame count too. The box is the face less its
// margins, 686 - 80 = 606 wide and 160 - 16 = 144 high. The style starts at size 62 with wrapping
// off, so a longer translation gets smaller rather than taking a second line; short wording keeps
// the seven looks alike.
const Texts kRulesExit = {"Got it!", "Понятно!", "Alles klar!", "Compris\u00a0!", "¡Entendido!", "Entendi!",
                          "Ho capito!"};
// Labels of butExit2, laid out by the same function and in the same box as those of butExit, so
// the same limits on length apply. Both buttons also share one height, so at the same x they would
// cover each other, with this one on top because it is added later. At first both stand left of
// the stage: the face ends at x 698 of its own space, which gives 698 - 700 = -2 for butExit and
// 698 - 800 = -102 for this one.
const Texts kRulesExit2 = {"Let’s play!", "Играем!", "Auf geht’s!", "On joue\u00a0!", "¡A jugar!", "Bora jogar!",
                           "Giochiamo!"};
// Unlike the two labels above, this one changes inside a button that stays the same: only the
// child "txt" has a look per language, while the face and the envelope are shared. The envelope
// ends at 70 + 112 = 182 and the text box runs from 206 to 676, so a label has 470 units, well
// under the 606 of the exit buttons, at a starting size of 56 and on one line. The body of page 3
// closes with the same invitation, so keep the two wordings in step. The face starts at y 1370, 30
// below the end of that page's sheet at 360 + 980 = 1340.
const Texts kRulesFeedback = {"Write to us", "Написать нам", "Schreib uns", "Nous écrire", "Escríbenos",
                              "Fale conosco", "Scrivici"};

}  // namespace assets
