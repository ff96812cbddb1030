// The rules pages' texts, in language order: English, Russian, German, French, Spanish,
// Portuguese, Italian. The button names quoted here are those of the round screen, and the
// category names those of the category menu.

#include "assets/RulesArt.h"

namespace assets {

const Texts kRulesTitle[rules::kPages] = {
    {"How to play", "Как играть", "So wird gespielt", "Comment jouer", "Cómo se juega", "Como jogar",
     "Come si gioca"},
    {"Points and rounds", "Очки и раунды", "Punkte und Runden", "Points et tours", "Puntos y rondas",
     "Pontos e rodadas", "Punti e round"},
    {"Eight categories", "Восемь категорий", "Acht Kategorien", "Huit catégories", "Ocho categorías",
     "Oito categorias", "Otto categorie"},
    {"Thank you!", "Спасибо!", "Danke!", "Merci\u00a0!", "¡Gracias!", "Obrigado!", "Grazie!"},
};

const Texts kRulesBody[rules::kPages] = {
    // How a turn goes.
    {"Pass the phone around: once a card is drawn, the name at the top shows whose turn it is.\n\n"
     "1. Tap “Draw a card”. The card flips over and sets a task: name three things of a kind.\n"
     "2. Ready? Tap “Start!” and five seconds tick away, one tick a second, until a gong sounds.\n"
     "3. Before the gong, say your three answers out loud.\n"
     "4. Then the whole group judges: did you make it? Tap “Yes” or “No”.\n\n"
     "Swipe left to read on.",

     "Передавай телефон по кругу: когда карта вытянута, вверху видно, чей ход.\n\n"
     "1. Нажми «Тянуть карту». Карта перевернётся и покажет задание: назвать три вещи на определённую "
     "тему.\n"
     "2. Готов? Нажми «Поехали!»\u00a0— и начнётся отсчёт пяти секунд: раз в секунду тикает таймер, а в конце "
     "звучит гонг.\n"
     "3. До гонга назови вслух три ответа.\n"
     "4. Потом вся компания решает: получилось или нет? Нажми «Да» или «Нет».\n\n"
     "Дальше\u00a0— листай влево.",

     "Gib das Handy reihum weiter: Sobald eine Karte gezogen ist, steht oben, wer dran ist.\n\n"
     "1. Tippe auf „Karte ziehen“. Die Karte dreht sich um und stellt dir eine Aufgabe: Nenne drei Dinge "
     "zu einem Thema.\n"
     "2. Bereit? Tippe auf „Los geht’s!“\u00a0– dann tickt die Uhr fünf Sekunden lang, und am Ende schlägt "
     "der Gong.\n"
     "3. Sag deine drei Antworten laut, bevor der Gong ertönt.\n"
     "4. Dann entscheiden alle gemeinsam: Geschafft? Tippe auf „Ja“ oder „Nein“.\n\n"
     "Wisch nach links, um weiterzulesen.",

     "Fais passer le téléphone\u00a0: dès qu’une carte est tirée, le nom affiché en haut indique qui joue.\n\n"
     "1. Touche «\u00a0Tirer une carte\u00a0». La carte se retourne et affiche une tâche\u00a0: citer trois "
     "choses d’un même genre.\n"
     "2. Prêt\u00a0? Touche «\u00a0C’est parti\u00a0!\u00a0» et cinq secondes s’égrènent, un tic par "
     "seconde, puis un gong sonne la fin.\n"
     "3. Avant le gong, donne tes trois réponses à voix haute.\n"
     "4. Ensuite, tout le groupe juge\u00a0: réussi ou pas\u00a0? Touche «\u00a0Oui\u00a0» ou "
     "«\u00a0Non\u00a0».\n\n"
     "Balaie l’écran vers la gauche pour la suite.",

     "El teléfono pasa de mano en mano: al sacar una carta, el nombre de arriba indica a quién le toca.\n\n"
     "1. Toca «Sacar carta». La carta se da la vuelta y te pone una tarea: decir tres cosas de un mismo "
     "tipo.\n"
     "2. ¿Listo? Toca «¡Adelante!» y empiezan a correr cinco segundos, un tic por segundo, hasta que "
     "suena un gong.\n"
     "3. Antes del gong, di en voz alta tus tres respuestas.\n"
     "4. Luego decide todo el grupo: ¿lo lograste? Toca «Sí» o «No».\n\n"
     "Desliza a la izquierda para seguir leyendo.",

     "O celular passa de mão em mão: ao tirar a carta, o nome no alto diz de quem é a vez.\n\n"
     "1. Toque em “Tirar carta”. A carta vira e traz uma tarefa: dizer três coisas de um mesmo tipo.\n"
     "2. Pronto? Toque em “Valendo!” e cinco segundos começam a correr, um tique por segundo, até soar "
     "o gongo.\n"
     "3. Antes do gongo, diga em voz alta as suas três respostas.\n"
     "4. Depois, o grupo todo decide: conseguiu ou não? Toque em “Sim” ou “Não”.\n\n"
     "Deslize para a esquerda para continuar.",

     "Il telefono passa di mano in mano: quando si pesca una carta, il nome in alto indica a chi tocca.\n\n"
     "1. Tocca «Pesca una carta». La carta si gira e ti assegna un compito: nominare tre cose dello stesso "
     "tipo.\n"
     "2. Pronto? Tocca «Via!» e partono cinque secondi, un tic al secondo, poi un gong segna la fine.\n"
     "3. Prima del gong, di’ ad alta voce le tue tre risposte.\n"
     "4. Poi decide tutto il gruppo: ce l’hai fatta? Tocca «Sì» o «No».\n\n"
     "Scorri verso sinistra per continuare."},

    // Scoring, rounds and the round count, which starts at 15 and then keeps the last choice.
    {"Every “Yes” earns the player one point; a “No” earns nothing.\n\n"
     "In a round everyone has one turn, in the order of the player list. After each round you see "
     "everyone’s score.\n\n"
     "Before the game, add the players (two or more) and choose how many rounds to play: from 5 to 50, "
     "in steps of 5. It’s set to 15 at first and keeps your last choice after that.\n\n"
     "After the last round, whoever has the most points wins!",

     "За каждое «Да» игрок получает одно очко, за «Нет»\u00a0— ничего.\n\n"
     "В раунде каждый ходит по одному разу, в порядке списка игроков. После каждого раунда видно, у кого "
     "сколько очков.\n\n"
     "Перед игрой добавь игроков (не меньше двух) и выбери, сколько раундов играть: от 5 до 50, с шагом 5. "
     "Сначала их 15, дальше выбор сохраняется от игры к игре.\n\n"
     "После последнего раунда побеждает тот, у кого больше всего очков!",

     "Jedes „Ja“ bringt einen Punkt, ein „Nein“ bringt nichts.\n\n"
     "In einer Runde ist jeder einmal dran, in der Reihenfolge der Spielerliste. Nach jeder Runde siehst "
     "du den Punktestand aller.\n\n"
     "Vor dem Spiel fügst du die Spieler hinzu (mindestens zwei) und wählst die Zahl der Runden: 5 bis 50, "
     "in Fünferschritten. Anfangs sind 15 eingestellt, danach bleibt deine letzte Wahl.\n\n"
     "Nach der letzten Runde gewinnt, wer die meisten Punkte hat!",

     "Chaque «\u00a0Oui\u00a0» rapporte un point au joueur, un «\u00a0Non\u00a0» ne rapporte rien.\n\n"
     "À chaque tour, chacun joue une fois, dans l’ordre de la liste des joueurs. Après chaque tour, "
     "les scores de tous s’affichent.\n\n"
     "Avant la partie, ajoute les joueurs (deux au moins) et choisis le nombre de tours\u00a0: de 5 à 50, "
     "de cinq en cinq. Au départ, il y en a 15\u00a0; ensuite, ton dernier choix est gardé d’une partie à "
     "l’autre.\n\n"
     "Après le dernier tour, celui qui a le plus de points gagne\u00a0!",

     "Cada «Sí» le da un punto al jugador; un «No», ninguno.\n\n"
     "En una ronda, cada jugador tiene un turno, en el orden de la lista. Después de cada ronda se ven los "
     "puntos de todos.\n\n"
     "Antes de jugar, añade a los jugadores (al menos dos) y elige cuántas rondas jugar: de 5 a 50, de "
     "cinco en cinco. Al principio son 15, y luego se mantiene tu última elección.\n\n"
     "Tras la última ronda, ¡gana quien tenga más puntos!",

     "Cada “Sim” vale um ponto para o jogador; um “Não” não vale nada.\n\n"
     "Em uma rodada, cada um joga uma vez, na ordem da lista de jogadores. Depois de cada rodada, aparece "
     "a pontuação de todos.\n\n"
     "Antes do jogo, adicione os jogadores (pelo menos dois) e escolha quantas rodadas jogar: de 5 a 50, "
     "de cinco em cinco. No início são 15; depois, o jogo guarda a sua última escolha.\n\n"
     "Depois da última rodada, vence quem tiver mais pontos!",

     "Ogni «Sì» vale un punto per il giocatore; un «No» non vale niente.\n\n"
     "In un round gioca una volta ciascuno, nell’ordine della lista dei giocatori. Dopo ogni round "
     "compaiono i punteggi di tutti.\n\n"
     "Prima della partita aggiungi i giocatori (almeno due) e scegli quanti round giocare: da 5 a 50, "
     "di cinque in cinque. All’inizio sono 15, poi resta la tua ultima scelta.\n\n"
     "Dopo l’ultimo round vince chi ha più punti!"},

    // The categories.
    {"The tasks come from eight categories: Basics, Big Pack, Music, Kids, Grown-ups, Just for Fun, School "
     "and Nature.\n\n"
     "Before each game, switch on the ones you like. At least one always stays on; at first only “Basics” "
     "is on. Your choice carries over to the next game.\n\n"
     "Got an idea or found a mistake? Write to us!",

     "Задания берутся из восьми категорий: Основные, Большой набор, Музыка, Для детей, Для взрослых, "
     "Веселье, Школа и Природа.\n\n"
     "Перед каждой игрой включи те, что по душе. Хотя бы одна включена всегда, а сначала\u00a0— только "
     "«Основные». Выбор сохранится и для следующих игр.\n\n"
     "Идеи, ошибки? Напиши нам!",

     "Die Aufgaben kommen aus acht Kategorien: Basis, Großes Paket, Musik, Für Kinder, Für Erwachsene, "
     "Spaß, Schule und Natur.\n\n"
     "Schalte vor jedem Spiel ein, worauf du Lust hast. Mindestens eine bleibt immer an, zu Beginn nur "
     "„Basis“. Deine Auswahl gilt auch für die nächsten Spiele.\n\n"
     "Ideen, Wünsche, Fehler? Schreib uns!",

     "Les tâches viennent de huit catégories\u00a0: Les bases, Grand paquet, Musique, Enfants, "
     "Pour adultes, Pour rire, École et Nature.\n\n"
     "Avant chaque partie, active celles qui te plaisent. Au moins une reste toujours activée\u00a0; "
     "au départ, seule «\u00a0Les bases\u00a0» l’est. Ton choix vaut aussi pour les parties suivantes.\n\n"
     "Une remarque\u00a0? Écris-nous\u00a0!",

     "Las tareas salen de ocho categorías: Lo básico, Paquete grande, Música, Niños, Para adultos, "
     "Diversión, Escuela y Naturaleza.\n\n"
     "Antes de cada partida, activa las que quieras. Siempre queda al menos una activada; al principio, "
     "solo está activada «Lo\u00a0básico». Tu elección se guarda de una partida a otra.\n\n"
     "¿Ideas o errores? ¡Escríbenos!",

     "As tarefas vêm de oito categorias: O básico, Pacote grande, Música, Crianças, Para adultos, "
     "Diversão, Escola e Natureza.\n\n"
     "Antes de cada partida, ligue as que preferir. Pelo menos uma fica sempre ligada; no começo, só "
     "“O\u00a0básico” está ligada. A escolha vale para as próximas partidas.\n\n"
     "Sugestões? Fale com a gente!",

     "I compiti arrivano da otto categorie: Le basi, Pacchetto grande, Musica, Bambini, Per adulti, "
     "Divertimento, Scuola e Natura.\n\n"
     "Prima di ogni partita attiva quelle che preferisci. Almeno una resta sempre attiva; all’inizio è "
     "attiva solo «Le\u00a0basi». La scelta vale anche per le partite successive.\n\n"
     "Idee o errori? Scrivici!"},

    // Thanks and a rating.
    {"Thanks for picking Blurt!\n\n"
     "If you enjoy it, please give it a rating: it takes a moment and helps us a lot.\n\n"
     "Now gather your friends and let’s play!",

     "Спасибо, что играешь в Blurt!\n\n"
     "Если игра тебе нравится, поставь ей оценку: это займёт минутку и очень нам поможет.\n\n"
     "А теперь зови друзей\u00a0— и играем!",

     "Danke, dass du Blurt spielst!\n\n"
     "Wenn dir das Spiel gefällt, bewerte es bitte\u00a0– das dauert nur einen Moment und hilft uns sehr.\n\n"
     "Und jetzt: Freunde zusammentrommeln und los!",

     "Merci d’avoir choisi Blurt\u00a0!\n\n"
     "Si le jeu te plaît, donne-lui une note\u00a0: cela ne prend qu’un instant et nous aide "
     "beaucoup.\n\n"
     "Maintenant, réunis tes amis, et que la partie commence\u00a0!",

     "¡Gracias por elegir Blurt!\n\n"
     "Si te gusta, déjanos una valoración: solo lleva un momento y nos ayuda muchísimo.\n\n"
     "Y ahora, reúne a tus amigos: ¡a jugar!",

     "Obrigado por escolher o Blurt!\n\n"
     "Se você está curtindo, deixe a sua avaliação: leva só um instante e ajuda muito.\n\n"
     "Agora chame a galera e bora jogar!",

     "Grazie per aver scelto Blurt!\n\n"
     "Se il gioco ti piace, lascia una valutazione: basta un attimo e ci aiuta tantissimo.\n\n"
     "E ora chiama gli amici: si gioca!"},
};

// buildVariantButton puts entry i on frame i + 1 of butExit, so "Got it!" is on frame 1 and "Ho
// capito!" on frame 7; it reads indices 0 to 6, so all seven must be filled. The label box is the
// button face less its margins, 686 - 80 = 606 wide and 160 - 16 = 144 high. Wrapping is off, so a
// long translation comes out smaller than size 62 rather than on two lines. The button starts at x
// -700, where its face spans -688 to -2, just left of the stage.
const Texts kRulesExit = {"Got it!", "Понятно!", "Alles klar!", "Compris\u00a0!", "¡Entendido!", "Entendi!",
                          "Ho capito!"};
// Goes through the same builder as kRulesExit, with the same label box and frame order, but onto
// butExit2, which has the accent colours and starts at kOffStageX, its face spanning -788 to -102.
// Both buttons keep the same y, so if code moves them to the same x they cover each other, with
// butExit2 on top because it is added later. The two labels therefore need to make sense as
// alternatives in one place.
const Texts kRulesExit2 = {"Let’s play!", "Играем!", "Auf geht’s!", "On joue\u00a0!", "¡A jugar!", "Bora jogar!",
                           "Giochiamo!"};
// Unlike the two exit labels, this one changes only the text inside butFeedback; the face and the
// envelope are shared by all languages. There is less room too: the envelope ends at x 70 + 112 =
// 182 and the label box runs from 206 to 676, so it is 470 wide against 606, at size 56 on a
// single line. Page 3's body ends with a similar invitation but does not quote this label, so the
// two may differ in form, as with "Écris-nous" there and "Nous écrire" here.
const Texts kRulesFeedback = {"Write to us", "Написать нам", "Schreib uns", "Nous écrire", "Escríbenos",
                              "Fale conosco", "Scrivici"};

}  // namespace assets
