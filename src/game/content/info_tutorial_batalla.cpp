/*
 * Holds the bilingual script of the first battle as three compile-time tables and hands it out
 * through spans, so no text is built, copied or freed at run time. Each row pairs a speaker with
 * the Spanish and the English wording of one line. The tables are private to this unit: kBatalla
 * lists them in playing order, and batalla() is the one way to reach them from outside. A line is
 * thus found by its stage and its position, which makes the order of the rows part of the content:
 * adding or removing one renumbers those behind it in its stage.
 */
#include <array>

#include "game/content/info_tutorial.h"

namespace rojalia::infoTutorial {
namespace {

using enum Tipo;

// to_array counts the rows, so a line can be added with no length to correct. Entrada has to be
// spelled out because a braced row has no type to deduce. Both rows are spoken, one by each
// mascot, and no kOculta closes the stage, unlike in kTorres. The compiler joins the pieces of a
// split text with nothing between them, which is why a piece ends in a space where a word ends:
// without it, "es " and "fácil." would become "esfácil.".
constexpr auto kApertura = std::to_array<Entrada>({
    {Rubico, "¡Has venido! Este es el parque de Valdurra. Bonito, ¿verdad? Pues no te encariñes.",
     "You came! This is Valdurra Park. Lovely and clean, isn’t it? Don’t get used to it."},
    {Rubica,
     "Los rojalieros van a cruzarlo por ese camino, y no debe pasar ni uno. Atiende, que es "
     "fácil.",
     "The rojalieros will cross it along that path, and none must get through. Listen up, "
     "it’s easy."},
});

// Ten rows: eight info boxes, then a line from each mascot. The boxes go in pairs about one
// subject: the entrance (1 and 2), the waves (3 and 4), the money (5 and 6) and the lives (7 and
// 8). The second of a pair leans on the first, as "Desde ahí" does, so move them together. The
// "Veinte vidas" of row 10 is plain text, not taken from InfoNivel::vidaTotal. The comma between
// the two languages matters: without it both texts would merge into `espanol`, `ingles` would be
// empty, and the row would still compile.
constexpr auto kMarcadores = std::to_array<Entrada>({
    {Cuadro,
     "La exclamación marca por dónde van a entrar los rojalieros. ¡Búscala antes de construir!",
     "This mark shows where the rojalieros will come in. Look for it before you build!"},
    {Cuadro, "Desde ahí siguen el camino hasta la salida. En otros niveles hay más de una entrada.",
     "From there they follow the path to the exit. Some levels have more than one way in."},
    {Cuadro, "Llegan en oleadas. Aquí ves por cuál vas y cuántas tiene el nivel.",
     "They come in waves. This counts them off, from the first to the last."},
    {Cuadro,
     "Antes de cada una verás aquí una barra que se vacía. Resiste la última y habrás ganado.",
     "Just before each wave, a bar runs down in here. Survive the last one and you win."},
    {Cuadro, "Este es tu dinero para esta partida. Con él construyes torres y las mejoras.",
     "This is your money for this battle. You use it to build towers and to upgrade them."},
    {Cuadro,
     "Cada rojaliero que derribas te da más. Gástalo sin pena: no se guarda de un nivel para "
     "otro.",
     "Every rojaliero you knock down pays you more. Spend it freely: you can’t take it to the "
     "next level."},
    {Cuadro,
     "Estas son tus vidas. Cada rojaliero que llega a la salida te quita alguna, y los "
     "grandes, varias.",
     "These are your lives. Each rojaliero who reaches the exit takes one, and the big ones "
     "take several."},
    {Cuadro,
     "Si te quedas sin vidas, pierdes. Si las conservas todas, ¡te llevas las tres estrellas!",
     "Run out of lives and you lose. Keep every one of them and all three stars are yours!"},
    {Rubica,
     "Así que no le quites ojo a ese corazón. Para defenderlo tienes cinco torres, cada una con su "
     "especialidad.",
     "So keep an eye on that heart. You have five kinds of tower to defend it, and each has "
     "something it does best."},
    {Rubico, "¿Veinte vidas? ¡Yo solo tengo una, y encima caduco el jueves!",
     "Twenty lives? I only get one, and I’m best before Thursday!"},
});

// The section numbers count rows from 1 and include the hidden ones: the first lesson fills rows 1
// to 9, so the jet starts at 10. kOculta stands at 9, 17, 27, 38, 50 and 64, closing each section.
// The flag, choose and confirm rows stay together, at 3 to 5, 13 to 15, 23 to 25, 34 to 36 and 46
// to 48. An inserted row shifts everything after it, so the section numbers must be corrected too.
// Amounts such as seventeen cabezones, three quarters of the price or four waves left are fixed
// words in both languages and follow no change in the game's data.
constexpr auto kTorres = std::to_array<Entrada>({
    // 1: The machine gun
    {Rubica, "Primero vienen los cabezones. Mucha cabeza, pocas ideas y poco aguante.",
     "First up, the cabezones: big heads, few ideas and not much stamina."},
    {Rubico, "¡Menuda diana! Y sin pena, que los tomates son todos voluntarios.",
     "Who could miss? And don’t worry: our tomatoes are all volunteers."},
    {Cuadro, "Toca esta bandera para construir.", "Tap this flag to build a tower."},
    {Cuadro,
     "Elige la metralleta. Es barata, dispara sin parar y hace estragos entre los cabezones.",
     "Choose the tommy gun. It’s cheap, it never stops firing, and it makes short work of "
     "cabezones."},
    {Cuadro, "Toca otra vez para confirmar.", "Tap once more to confirm."},
    {Rubico, "¡Tu primera torre! Se me salta una pepita de la emoción.",
     "Your first tower! Excuse me, I’ve got a pip in my eye."},
    {Rubica, "Apunta y dispara ella sola a quien se ponga a su alcance. Vamos a probarla.",
     "It aims and fires by itself at anyone in range. Let’s try it out."},
    {Cuadro, "Toca este botón para que empiece la primera oleada.",
     "Tap this button to start the first wave."},
    kOculta,
    // 10: The jet
    {Rubico, "¡Toma ya! ¿Has visto qué tomatazos? Esto está chupado.",
     "Splat! Did you see that? This is going to be a piece of cake."},
    {Rubica,
     "No cantes victoria. Ahora llegan los tirillas: flacuchos, pero corren que se las pelan.",
     "Not so fast. Here come the tirillas: all skin and bone, but they run like the wind."},
    {Rubica,
     "Para ellos tenemos el chorro. Les hace más daño que a nadie y, de paso, frena a todo el "
     "que va a pie.",
     "For them we have the tomato jet. It hurts them more than anyone, and it slows down "
     "everybody on foot."},
    {Cuadro, "Ahora toca esta otra bandera.", "Now tap this other flag."},
    {Cuadro, "Elige el chorro.", "Choose the tomato jet."},
    {Cuadro, "Toca otra vez para confirmar.", "Tap once more to confirm."},
    {Rubico, "¡A ver quién corre con las zapatillas llenas de gazpacho!",
     "Let’s see them run with their shoes full of gazpacho!"},
    kOculta,
    // 18: The scatterer
    {Rubico, "¡Qué resbalones! Podría pasarme el día mirando.",
     "Look at them skid! I could watch this all day."},
    {Rubica, "Pues mira a lo lejos: vuelven los cabezones, y se han traído a toda la peña.",
     "Look down the road instead: the cabezones are back, and they’ve brought all their friends."},
    {Rubico, "Uno, dos, tres... ¡diecisiete! ¡No podemos darles de uno en uno!",
     "One, two, three... seventeen! We can’t hit them all one by one!"},
    {Rubica,
     "Ni falta que hace. El dispersor gira y salpica a la vez a todos los que tiene alrededor.",
     "No need to. The scatterer spins and splatters everyone around it at once."},
    {Rubica, "No distingue entre flacos y forzudos. Cuanta más gente, mejor.",
     "It isn’t fussy: skinny or beefy, it’s all the same to it. The more, the merrier."},
    {Cuadro, "Toca esta bandera.", "Tap this flag."},
    {Cuadro, "Elige el dispersor.", "Choose the scatterer."},
    {Cuadro, "Y confirma. ¡Ya te lo sabes!", "And confirm. You know the drill!"},
    {Rubico, "¡Tomate para todos! ¡Invita la casa!", "Tomatoes all round! It’s on the house!"},
    kOculta,
    // 28: The mortar
    {Rubico, "Me he mareado solo de mirarlo. ¿Ya está? ¿Hemos ganado?",
     "I got dizzy just watching. Is that it? Have we won?"},
    {Rubica,
     "Ni de lejos. Se acercan los ciclados, recién salidos del gimnasio. Son lentos, pero "
     "aguantan mucho, y la metralleta solo les hace cosquillas.",
     "Not even close. The ciclados are coming, fresh from the gym. They’re slow, but they can "
     "take a beating, and the tommy gun only tickles them."},
    {Rubico,
     "Bah, yo también estoy fuerte. Mira qué brazo. Toca, toca... ¡Ay! No tan fuerte, que "
     "estoy maduro y me salen marcas.",
     "Pah, I work out too. Look at this arm. Go on, give it a squeeze... Ow! Not so hard! I’m "
     "ripe, I bruise easily."},
    {Rubica,
     "Mejor usamos el mortero. Lanza un tomatazo por los aires que alcanza a todos donde cae.",
     "Let’s use the cannon instead. It lobs a huge tomato that hits everyone where it lands."},
    {Rubica,
     "Tarda en recargar y contra los pequeños rinde poco, pero a los ciclados los deja finos.",
     "It’s slow to reload and wasted on the little ones, but it flattens ciclados."},
    {Rubico, "¡Ese tomate gordo es mi primo Ramón! Siempre quiso volar.",
     "That big tomato is my cousin Ramón! He always wanted to fly."},
    {Cuadro, "Toca esta bandera para hacerle sitio.", "Tap this flag to make room for it."},
    {Cuadro, "Elige el mortero.", "Choose the cannon."},
    {Cuadro, "Toca otra vez para confirmar.", "Tap once more to confirm."},
    {Rubico, "¡Buen viaje, Ramón! ¡Escribe cuando llegues!",
     "Have a good flight, Ramón! Write when you land!"},
    kOculta,
    // 39: The launcher
    {Rubico, "¡Qué aterrizaje! Toda la familia está orgullosa de ti, Ramón.",
     "What a landing! The whole family is proud of you, Ramón."},
    {Rubica, "Calla. ¿Notas cómo tiembla el suelo?", "Hush. Can you feel the ground shaking?"},
    {Rubico,
     "Creía que eran mis rodillas. Oye, ¿aquella montaña de allá lejos no se está moviendo?",
     "I thought that was my knees. Say, is that mountain in the distance moving?"},
    {Rubica, "Es un tochado. Anda muy despacio, pero aguanta lo que cinco ciclados juntos.",
     "That’s a tochado. He’s very slow, but he’s as tough as five ciclados put together."},
    {Rubica,
     "Saca el lanzamisiles. Es caro, pero llega lejos, persigue al blanco y a los tochados "
     "les hace el doble de daño.",
     "We need the launcher. It’s pricey, but it reaches far, its missiles give chase, and "
     "tochados take double damage."},
    {Rubica, "También es lo mejor contra los camiones. Ya los conocerás: vienen con sorpresa.",
     "It’s also the best thing against trucks. You’ll meet them later: there’s a surprise "
     "inside."},
    {Rubico, "¡Menos charla y más misiles, que lo tenemos encima!",
     "Less talk, more missiles! He’s nearly here!"},
    {Cuadro, "Toca esta bandera.", "Tap this flag."},
    {Cuadro, "Elige el lanzamisiles.", "Choose the launcher."},
    {Cuadro, "Toca otra vez para confirmar.", "Tap once more to confirm."},
    {Rubico, "Yo no miro. Avísame cuando se acabe.", "I can’t look. Tell me when it’s over."},
    kOculta,
    // 51: Advice, and the remaining buttons
    {Rubica, "Ya puedes abrir los ojos, Rubico.", "You can open your eyes now, Rubico."},
    {Rubico, "¡Ja! Lo he tenido todo controlado desde el principio.",
     "Ha! I had it all under control from the very start."},
    {Rubica,
     "Repasemos: metralleta para los cabezones, chorro para los tirillas y dispersor para las "
     "multitudes.",
     "Let’s recap: tommy gun for cabezones, tomato jet for tirillas, and scatterer for crowds."},
    {Rubico,
     "¡Me la sé! Mortero para los ciclados y lanzamisiles para los tochados y los camiones.",
     "I know this one! Cannon for ciclados, and launcher for tochados and trucks!"},
    {Rubica,
     "Muy bien. A partir de ahora vendrán mezclados, así que combina las torres. En las "
     "curvas los tienen más tiempo a tiro.",
     "Very good. From now on they’ll come all mixed up, so mix your towers too. On a bend, a "
     "tower keeps them in range for longer."},
    {Rubico,
     "Y puedes construir en plena oleada, en cuanto te llegue el dinero. ¡Aún quedan banderas "
     "libres!",
     "And no need to wait: you can build in the middle of a wave, as soon as you have the "
     "money. There are flags to spare!"},
    {Rubica, "Solo nos faltan tres botones por enseñarte, y el parque es todo tuyo.",
     "Just three more buttons to show you, and then the park is all yours."},
    {Cuadro, "Con este botón todo va el doble de rápido. Tócalo de nuevo para volver a la calma.",
     "This button makes everything go twice as fast. Tap it again to calm things down."},
    {Cuadro,
     "Toca una torre para ver sus botones. Este la vende y te devuelve tres cuartos de lo que "
     "pagaste.",
     "Tap a tower to see its buttons. This one sells it, and gives you back three quarters of "
     "what you paid."},
    {Cuadro,
     "Aquí se mejora la torre. Si ves un candado, compra antes el siguiente nivel en la "
     "tienda.",
     "Here you upgrade the tower. If you see a padlock, buy its next level in the shop first."},
    {Rubica, "Eso es todo. Quedan cuatro oleadas, y estas corren de tu cuenta.",
     "That’s everything. There are four waves left, and these ones are up to you."},
    {Rubico, "Yo te animo desde un arbusto. Si no me ves, arrastra el mapa o haz zoom.",
     "I’ll be cheering from inside a bush. If you can’t spot me, drag the map or zoom in."},
    {Rubica, "Confiamos en ti. ¡Ponlos rojos!", "We’re counting on you. Paint them red!"},
    kOculta,
});

// The order here is the order of the stages, and it must come after the three tables whose
// addresses it takes. Each element is a view made from a whole table, so its size follows the rows
// by itself: 2, 10 and 64. The 3 does not: a fourth stage fails to compile until it is raised,
// while raising it without adding a stage leaves an empty span at the end. The views can be
// constexpr because the tables have static storage, which gives them addresses that are constant
// expressions.
constexpr std::array<Etapa, 3> kBatalla{kApertura, kMarcadores, kTorres};

}  // namespace

// The result is indexed twice, both times from 0, while the section comments in kTorres count from
// 1. So batalla()[2][8] is row 9 of kTorres, its first kOculta, and batalla()[2][9] opens the
// jet's lesson. The stages differ in length, so a loop has to take the size of the stage it walks:
// operator[] of a span does not check its index, and position 10 exists in the third stage but not
// in the second, which ends at 9.
std::span<const Etapa> batalla() {
  // The array converts to a pointer and a count. What they lead to, from kBatalla through the
  // tables down to the literals, has static storage, so a caller may keep the span for the whole
  // run. Returning a view of a local array instead would leave it dangling.
  return kBatalla;
}

}  // namespace rojalia::infoTutorial
